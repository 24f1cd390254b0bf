#pragma once

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"

#include "framework/popup/PopupManager.h"

#include "profile/User.h"

#include "support/TempDataDir.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Driver.h"
#include "engine/sdk/Services.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace resultstest {

// The whole game, headless, from a fresh start into the first campaign battle, which runs until
// a test ends it through the director's own entry points.
class ResultsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 9, 0, 0));
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        backend = engine::Backend::Create(engine::BackendKind::None);
        engine::SceneManager::LoadScene(engine::SceneManager::startScene());
        ASSERT_TRUE(StepUntil(
            [] { return GameManager::HasInstance() && GameManager::Instance()->trainManager; }, 20.0));
        // The aiming hint of the first battle slows time until a touch; these tests skip it.
        user().Item(ItemID::TutGamePlay) = 1;
        ASSERT_TRUE(StepUntil([] { return Director().gameState == GameState::Playing; }, 8.0));
    }

    void TearDown() override { GlobalData::gameMode = GameMode::Home; }

    // A fresh battle of the current mode and level, set up as the very first one (no trial hero,
    // no booster choice).
    void Replay() {
        user().Item(ItemID::PlayingLevel) = 0;
        engine::SceneManager::LoadScene("GameScene");
        ASSERT_TRUE(StepUntil(
            [] {
                return GameManager::HasInstance() && GameManager::Instance()->gameState == GameState::Playing;
            },
            20.0));
    }

    bool StepUntil(const std::function<bool()>& test, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (test())
                return true;
            driver.StepFrames(1);
        }
        return test();
    }

    static User& user() { return User::Instance(); }
    static GameManager& Director() { return *GameManager::Instance(); }
    static TrainManager& Car() { return *GameManager::Instance()->trainManager; }
    static PopupManager& popups() { return *PopupManager::Instance(); }
    static bool IsOpen(PopupID id) { return popups().IsPopupActive(id); }
    template <class T> static T* Popup(PopupID id) {
        auto* popup = popups().GetPopup(id);
        return popup ? popup->GetComponent<T>() : nullptr;
    }
    // The next rewarded ad is not filled.
    static void FailNextAd() { engine::sdk::Services::settings().rewarded.shows.push_back({.fill = false}); }

    railfort::testing::TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
};

} // namespace resultstest
