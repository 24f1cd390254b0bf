#pragma once

#include "battle/GlobalData.h"

#include "framework/Loader.h"

#include "support/StartedGame.h"

#include "engine/core/SceneManager.h"

namespace hometest {

using HomeTest = railfort::testing::StartedGame;

// A player past the first battle, back on the home face of "GameScene" (the started game's last
// load kept the battle mode the first battle forced).
class HomeFaceTest : public railfort::testing::StartedGame {
protected:
    void SetUp() override {
        StartedGame::SetUp();
        ReturnHome();
    }

    void ReturnHome() {
        GlobalData::gameMode = GameMode::Home;
        engine::SceneManager::LoadScene("GameScene");
        driver.RunSeconds(1.5);
        // Until the loader's cover has faded from the face.
        driver.RunUntil(
            [] {
                auto* loader = Vardo::Core::Loader::Instance();
                return !loader || !loader->gameObject().activeInHierarchy();
            },
            600);
    }
};

} // namespace hometest
