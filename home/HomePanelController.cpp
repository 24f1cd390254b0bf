#include "home/HomePanelController.h"

#include "battle/GameManager.h"

#include "framework/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"

void HomePanelController::PlayBySelectLevel() {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("BtnClick");
    if (GameManager* director = GameManager::Instance())
        StartCoroutine(director->StartGame());
    transform().SetLocalScale({0.f, 0.f, 0.f});
}

namespace {

engine::TemplateRegistration homePanelTemplate("HomePanelController", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    root.AddComponent<HomePanelController>();
});

} // namespace
