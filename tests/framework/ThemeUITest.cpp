/*
 * Checks that enabling a theme switch shows the objects of the active theme and hides the others.
 * The theme is static state shared with the scenes, so each test sets it and the scene name before
 * activating the switch.
 */
#include "framework/Theme_UI.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "framework/BaseScene.h"
#include "framework/SplashScene.h"

#include <gtest/gtest.h>

using namespace engine;
using Vardo::Core::BaseScene;

namespace {

struct Switch {
    GameObject* normal;
    GameObject* noel;
    GameObject* owner;
};

// A switch, created inactive so that the test decides when it is enabled.
Switch MakeSwitch() {
    Switch s{GameObject::Create("Normal"), GameObject::Create("Noel"), GameObject::Create("Theme")};
    s.owner->SetActive(false);
    auto* ui = s.owner->AddComponent<Theme_UI>();
    // The null entry stands for an empty slot in the list, which the switch has to skip.
    ui->themeObjectsList.push_back({Theme::Normal, {s.normal, nullptr}});
    ui->themeObjectsList.push_back({Theme::Noel, {s.noel}});
    return s;
}

} // namespace

TEST(Theme_UI, ShowsOnlyTheActiveThemesObjects) {
    BaseScene::currentSceneName = SceneName::GameScene;
    BaseScene::theme = Theme::Noel;
    Switch s = MakeSwitch();
    s.owner->SetActive(true);
    EXPECT_FALSE(s.normal->activeSelf());
    EXPECT_TRUE(s.noel->activeSelf());
}

TEST(Theme_UI, OnTheStartUpSceneTakesTheThemeFromItsController) {
    SceneManager::ActiveOrDefault();
    GameObject* controller = GameObject::Create("SplashScene");
    controller->SetActive(false);
    // The controller stays inactive, so its theme must be found without its start-up code running.
    // Noel there has to replace the Normal held in the static field.
    controller->AddComponent<SplashScene>()->_theme = Theme::Noel;
    BaseScene::currentSceneName = SceneName::SplashScene;
    BaseScene::theme = Theme::Normal;

    Switch s = MakeSwitch();
    s.owner->SetActive(true);
    EXPECT_EQ(BaseScene::theme, Theme::Noel);
    EXPECT_TRUE(s.noel->activeSelf());
    EXPECT_FALSE(s.normal->activeSelf());
}
