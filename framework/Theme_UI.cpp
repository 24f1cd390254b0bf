#include "framework/Theme_UI.h"

#include "framework/BaseScene.h"
#include "framework/SceneName.h"
#include "framework/SplashScene.h"

using Vardo::Core::BaseScene;

void Theme_UI::OnEnable() {
    // The start-up scene's own switches may wake before its controller has recorded the theme.
    if (BaseScene::currentSceneName == SceneName::SplashScene)
        if (auto* splash = dynamic_cast<SplashScene*>(BaseScene::Instance()))
            BaseScene::theme = splash->_theme;
    for (const ThemeItems& items : themeObjectsList)
        for (const auto& obj : items.listObjects)
            if (obj)
                obj->SetActive(items.theme == BaseScene::theme);
}

void Theme_UI::SetActive(bool value) {
    gameObject().SetActive(value);
}
