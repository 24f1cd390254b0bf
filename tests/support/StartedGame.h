#pragma once

#include "profile/User.h"

#include "framework/popup/PopupManager.h"

#include "support/TempDataDir.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Driver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace railfort::testing {

// The whole game, headless, from the start-up scene into "GameScene", where the home screens
// open by id, on a fixed local clock and a fresh data folder.
class StartedGame : public ::testing::Test {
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
    static PopupManager& popups() { return *PopupManager::Instance(); }
    static bool IsOpen(PopupID id) { return popups().IsPopupActive(id); }

    template <class T> static T* Popup(PopupID id) {
        auto* popup = popups().GetPopup(id);
        return popup ? popup->GetComponent<T>() : nullptr;
    }

    template <class T> static T* Open(PopupID id) {
        popups().OpenPopup(id);
        return Popup<T>(id);
    }

    template <class T> T* Find(const std::string& path) {
        engine::GameObject* go = driver.Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    void Tap(const std::string& path) {
        const engine::DriverResult result = driver.Tap(path);
        ASSERT_TRUE(result) << result.error;
    }

    TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
};

} // namespace railfort::testing
