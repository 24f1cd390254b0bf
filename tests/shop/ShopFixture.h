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
#include "engine/runtime/DriverHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace shoptest {

// The whole game, headless, from the start-up scene into "GameScene", where the home screens
// open by id.
class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 9, 0, 0));
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        backend = engine::Backend::Create(engine::BackendKind::None);
        engine::SceneManager::LoadScene(engine::SceneManager::startScene());
        driver.RunSeconds(11);
        ASSERT_NE(PopupManager::Instance(), nullptr);
    }

    static User& user() { return User::Instance(); }
    static PopupManager& popups() { return *PopupManager::Instance(); }

    template <class T> static T* Popup(PopupID id) {
        auto* popup = popups().GetPopup(id);
        return popup ? popup->GetComponent<T>() : nullptr;
    }

    template <class T> T* Find(const std::string& path) {
        engine::GameObject* go = driver.Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    void Tap(const std::string& path) {
        const engine::DriverResult result = driver.Tap(path);
        ASSERT_TRUE(result) << result.error;
    }

    engine::Vector2 PointOf(const std::string& path) {
        engine::GameObject* go = driver.Find(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go)
            return {};
        return engine::DriverHooks::screenPointOf(*go).value_or(engine::Vector2{});
    }

    railfort::testing::TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
};

} // namespace shoptest
