/*
 * Boots the game through its start scene, moves the profile past the first battle and loads the
 * home scene, then offers shortcuts for opening, inspecting and tapping popups. The helpers go
 * through the PopupManager singleton, so they work only once SetUp has finished.
 */
#pragma once

#include "battle/popups/PopupClaimItem.h"
#include "profile/User.h"
#include "profile/buy/BuyManager.h"

#include "framework/popup/PopupManager.h"
#include "framework/popup/PopupNotice.h"

#include "support/TempDataDir.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Driver.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace claimtest {

// The whole game, headless, from the start-up scene into the home face of "GameScene".
class ClaimTest : public ::testing::Test {
protected:
    // Object paths for Tap, from the manager down; they must follow the popup's hierarchy. The
    // no-thanks button sits beside Panel, not inside it.
    static constexpr const char* kX2 = "PopupManager/PopupClaimItem/Panel/btnX2";
    static constexpr const char* kCollect = "PopupManager/PopupClaimItem/Panel/OkCollect";
    static constexpr const char* kNoThanks = "PopupManager/PopupClaimItem/btnNothanks";

    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        // Fixed before the first scene loads, so start-up code reading this clock gets the same
        // time on every run.
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 9, 0, 0));
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        backend = engine::Backend::Create(engine::BackendKind::None);
        engine::SceneManager::LoadScene(engine::SceneManager::startScene());
        driver.RunSeconds(11);
        // A first-run profile lands in the first battle; a player past it reaches the home face.
        User::Instance().Item(ItemID::TutPlay) = 4;
        engine::SceneManager::LoadScene("GameScene");
        driver.RunSeconds(1);
        // The helpers dereference these without a check. A fatal failure in SetUp makes googletest
        // skip the test body.
        ASSERT_NE(PopupManager::Instance(), nullptr);
        ASSERT_NE(BuyManager::Instance(), nullptr);
    }

    static User& user() { return User::Instance(); }

    // Shows the popup without adding the reward to the profile; a test that needs the balance
    // changed must write it itself.
    static void Open(ItemValue reward) {
        PopupManager::Instance()->OpenPopup<PopupClaimItem>(
            PopupID::PopupClaimItem, [reward](PopupClaimItem& popup) { popup.SetData(reward, true); });
    }

    // Null when the manager has no such popup. A non-null result does not say that it is showing;
    // ClaimOpen answers that.
    static PopupClaimItem* Claim() {
        auto* popup = PopupManager::Instance()->GetPopup(PopupID::PopupClaimItem);
        return popup ? popup->GetComponent<PopupClaimItem>() : nullptr;
    }

    static bool ClaimOpen() { return PopupManager::Instance()->IsPopupActive(PopupID::PopupClaimItem); }

    static PopupID Showing() { return PopupManager::Instance()->showingPopup(); }

    // An empty string stands for a missing notice, so comparing with an expected title fails
    // cleanly instead of dereferencing null.
    static std::string NoticeTitle() {
        auto* notice = PopupManager::Instance()->GetPopup(PopupID::PopupNotice);
        return notice ? notice->GetComponent<PopupNotice>()->txtTitle->text() : std::string();
    }

    // The fatal check returns from Tap only; the calling test carries on after a failed tap.
    void Tap(const char* path) {
        const engine::DriverResult result = driver.Tap(path);
        ASSERT_TRUE(result) << result.error;
    }

    // Declared first, so it is destroyed last, after the driver and the backend.
    railfort::testing::TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
};

} // namespace claimtest
