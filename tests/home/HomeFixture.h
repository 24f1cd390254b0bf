#pragma once

#include "profile/User.h"

#include "framework/popup/PopupManager.h"

#include "support/TempDataDir.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Driver.h"

#include <gtest/gtest.h>

#include <memory>

namespace hometest {

// The whole game, headless, from the start-up scene into the home face of "GameScene", on a
// fixed local clock.
class HomeTest : public ::testing::Test {
protected:
    static inline const engine::DateTime kStart{2026, 3, 10, 9, 0, 0};

    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        engine::Clock::SetFixed(kStart);
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        backend = engine::Backend::Create(engine::BackendKind::None);
        Boot();
    }

    void Boot() {
        engine::SceneManager::LoadScene(engine::SceneManager::startScene());
        driver.RunSeconds(11);
        // A first-run profile lands in the first battle; a player past it reaches the home face.
        User::Instance().Item(ItemID::TutPlay) = 4;
        engine::SceneManager::LoadScene("GameScene");
        driver.RunSeconds(1);
        ASSERT_NE(PopupManager::Instance(), nullptr);
    }

    static User& user() { return User::Instance(); }

    template <class T> static T* Open(PopupID id) {
        PopupManager::Instance()->OpenPopup(id);
        auto* popup = PopupManager::Instance()->GetPopup(id);
        return popup ? popup->GetComponent<T>() : nullptr;
    }

    static bool IsOpen(PopupID id) { return PopupManager::Instance()->IsPopupActive(id); }

    railfort::testing::TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
};

} // namespace hometest
