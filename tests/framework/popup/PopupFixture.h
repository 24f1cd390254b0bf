#pragma once

#include "framework/popup/Popup.h"
#include "framework/popup/PopupID.h"
#include "framework/popup/PopupManager.h"

#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Popups of ids no screen of the game uses, so their templates are the tests' own.
inline constexpr PopupID kPausing = PopupID::PopupGameOver;
inline constexpr PopupID kPausing2 = PopupID::PopupBoosterVip;
inline constexpr PopupID kPlain = PopupID::PopupPlaying;
inline constexpr PopupID kAnimated = PopupID::PopupSelectWeapon;
inline constexpr PopupID kWin = PopupID::PopupWin;

// A popup that replaces Close and OnShowDone and keeps a log of what happened to it.
class RecordingPopup final : public Vardo::Core::Popup {
public:
    std::vector<std::string> log;
    int64_t showDoneFrame = -1;
    void Close() override;
    void OnShowDone() override;
};

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override;

    static void Frame(int frames = 1);
    static void RealSeconds(double seconds);
    // Loads "GameScene" (again) and lets its objects start.
    static void LoadGameScene();
    static PopupManager& Manager();
    static void Open(PopupID id);
    static void Close(PopupID id);
    static bool IsOpen(PopupID id);
    // The back key, pressed in one frame and released in the next.
    static void Back();

    railfort::testing::TempDataDir dir;
};
