/*
 * Opens MenuScene with a prepared profile, then presses its buttons in turn to see the settings
 * popup appear and GameScene load.
 */
#include "framework/MenuScene.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Loader.h"
#include "framework/popup/Popup.h"
#include "framework/popup/PopupManager.h"
#include "profile/ItemID.h"
#include "profile/User.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

using namespace engine;
using Vardo::Core::BaseScene;

namespace {

void Frame() {
    Runtime::Step(1.0 / 60.0);
}

} // namespace

TEST(MenuScene, StartsLikeEverySceneShowsTheLevelAndBindsItsButtonsOnce) {
    railfort::testing::TempDataDir dir;
    Application::SetPersistentDataPath(dir.path());
    User::Instance().Init();
    // The stored level counts from zero, so 2 is shown as level 3 below.
    User::Instance().Item(ItemID::PlayingLevel) = 2;
    // The settings popup comes with the home screens; a bare one serves where they have not landed.
    if (!Templates::Has("PopupSetting"))
        Templates::Register("PopupSetting", [](GameObject& root) {
            root.AddComponent<Vardo::Core::Popup>()->popupID = PopupID::PopupSetting;
        });
    // Both are built before the scene loads and moved out of it, so they survive the change to
    // MenuScene and the later one to GameScene.
    for (const char* keptForTheRun : {"Loader", "PopupManager"})
        DontDestroyOnLoad(Templates::Build(keptForTheRun));
    SceneManager::LoadScene("MenuScene");
    MenuScene* menu = MenuScene::main();
    ASSERT_NE(menu, nullptr);
    int earlier = 0;
    // Added before the first frame, when the menu has not bound its buttons yet. That heard stays
    // at 0 in earlier shows the binding replaces older listeners, so binding again cannot double a
    // handler.
    menu->btnSpin->onClick.AddListener([&] { ++earlier; });
    Frame();

    EXPECT_EQ(BaseScene::currentSceneName, SceneName::MenuScene);
    EXPECT_EQ(menu->txtLevel->text(), "LEVEL  3");
    menu->btnSpin->onClick.Invoke();
    EXPECT_EQ(earlier, 0);

    menu->btnSetting->onClick.Invoke();
    Frame();
    EXPECT_EQ(PopupManager::Instance()->showingPopup(), PopupID::PopupSetting);

    menu->btnStart->onClick.Invoke();
    // The scene change takes some frames after the click; ten are the most it may need.
    for (int i = 0; i < 10 && SceneManager::GetActiveScene()->name() != "GameScene"; ++i)
        Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "GameScene");
}
