#include "tests/home/HomeFixture.h"

#include "home/DailyRewardManager.h"
#include "home/bosses/PopupReviewReward.h"
#include "home/modes/PopupSelectMode.h"

#include "battle/GlobalData.h"

#include "framework/GameEvent.h"
#include "framework/popup/PopupNotice.h"

#include "engine/core/Clock.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using hometest::HomeFaceTest;

constexpr const char* kSelect = "PopupManager/PopupSelectMode/Panel/";

struct GateCase {
    const char* name;
    int panel;
    int playingLevel;
    int endlessFlag;
    int collectPlays;
    bool adFails;
    const char* reward;
    const char* playLabel;
    bool starts;
    int endlessFlagAfter;
    int collectPlaysAfter;
    const char* notice;
    // The boss rows: the boss choice opens, and the boss mode's ad flag after.
    bool opensBoss = false;
    int bossFlagAfter = 0;
};

} // namespace

// Each mode's gate as a player meets it: the reward line, the play label, whether the battle
// starts, and what the gate leaves in the profile. A failed ad never opens the endless mode.
TEST_F(HomeFaceTest, EachModeStartsOnlyPastItsGate) {
    const GateCase cases[] = {
        {"campaign plays the reached stage", 0, 3, 0, 0, true, "Stage 4", "FIGHT", true, 0, 0, ""},
        {"endless locked before stage 5, its ad opens it", 1, 0, 0, 0, false, "Clear stage 5 to unlock",
         "FIGHT", true, 1, 0, ""},
        {"endless looks open past stage 5 but still asks its ad", 1, 5, 0, 0, true,
         "Kill zombies to receive items", "FIGHT", false, 0, 0, "ADS NOT READY!"},
        {"endless once opened needs no ad", 1, 0, 1, 0, true, "Kill zombies to receive items", "FIGHT", true,
         1, 0, ""},
        {"the tenth collection play of the day", 2, 0, 0, 9, false, "Kill zombies to earn gold", "9/10", true,
         0, 10, ""},
        {"a failed ad spends no collection play", 2, 0, 0, 3, true, "Kill zombies to earn gold", "3/10",
         false, 0, 3, "ADS NOT READY!"},
        {"no eleventh collection play", 2, 0, 0, 10, false, "Kill zombies to earn gold", "10/10", false, 0,
         10, "The turn is over !"},
        {"boss locked before stage 5, its ad opens the boss choice", 3, 4, 0, 0, false,
         "Clear stage 5 to unlock", "FIGHT", false, 0, 0, "", true, 1},
        {"boss looks open at stage 5 but still asks its ad", 3, 5, 0, 0, true, "Kill Boss to receive items",
         "FIGHT", false, 0, 0, "ADS NOT READY!", false, 0},
        {"boss past stage 5 needs no ad", 3, 6, 0, 0, true, "Kill Boss to receive items", "FIGHT", false, 0,
         0, "", true, 0},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.name);
        user().Item(ItemID::PlayingLevel) = c.playingLevel;
        user().Item(ItemID::AdsEndLessMode) = c.endlessFlag;
        user().Item(ItemID::AdsCollectMode) = c.collectPlays;
        user().Item(ItemID::AdsBossMode) = 0;
        if (c.adFails)
            engine::sdk::Services::settings().rewarded.shows.push_back({.fill = false});
        int moves = 0;
        const auto token = GameEvent::OnMoveToPlay.AddListener([&moves] { ++moves; });

        Tap("selectModeBtn");
        driver.RunSeconds(1);
        auto* popup = Popup<PopupSelectMode>(PopupID::PopupSelectMode);
        ASSERT_NE(popup, nullptr);
        for (int i = 0; i < c.panel; ++i) {
            Tap(std::string(kSelect) + "btnNext");
            driver.RunSeconds(1);
        }
        EXPECT_EQ(popup->txtReward->text(), c.reward);
        EXPECT_EQ(popup->txtTypeLockPlay->text(), c.playLabel);
        Tap(std::string(kSelect) + "btnPlay");
        driver.RunSeconds(2.8);

        EXPECT_EQ(moves, c.starts ? 1 : 0);
        EXPECT_EQ(user().Item(ItemID::AdsEndLessMode), c.endlessFlagAfter);
        EXPECT_EQ(user().Item(ItemID::AdsCollectMode), c.collectPlaysAfter);
        EXPECT_EQ(user().Item(ItemID::AdsBossMode), c.bossFlagAfter);
        EXPECT_EQ(IsOpen(PopupID::PopupSelectBoss), c.opensBoss);
        auto* notice = Popup<PopupNotice>(PopupID::PopupNotice);
        if (*c.notice) {
            ASSERT_TRUE(IsOpen(PopupID::PopupNotice));
            EXPECT_EQ(notice->txtTitle->text(), c.notice);
        } else {
            EXPECT_FALSE(IsOpen(PopupID::PopupNotice));
        }
        if (c.panel == 2 && !c.starts && !c.adFails) {
            EXPECT_EQ(popup->txtWarning->text(), "Played all the rounds for the day");
        }
        // A row that pays no ad leaves its queued failure unused.
        auto& shows = engine::sdk::Services::settings().rewarded.shows;
        if (c.adFails) {
            EXPECT_EQ(shows.size(), *c.notice ? 0u : 1u);
        }
        shows.clear();
        GameEvent::OnMoveToPlay.RemoveListener(token);
        // Back to a fresh home face for the next case.
        ReturnHome();
    }
}

// The home face's collection card opens the preview on the collection mode, whatever mode the
// preview held before, so its play costs the ad and counts against the day.
TEST_F(HomeFaceTest, TheHomeCollectionCardPreviewsTheCollectionMode) {
    popups().OpenPopup<PopupReviewReward>(PopupID::PopupReviewReward,
                                          [](PopupReviewReward& r) { r.SetData({NameMode::EndlessMode}); });
    driver.RunSeconds(1);
    popups().CloseCurrentPopup();
    driver.RunSeconds(1);

    Tap("collectFuel");
    driver.RunSeconds(1);
    auto* review = Popup<PopupReviewReward>(PopupID::PopupReviewReward);
    ASSERT_TRUE(IsOpen(PopupID::PopupReviewReward));
    EXPECT_EQ(review->mode.nameMode, NameMode::CollectionMode);
    EXPECT_EQ(review->txtReview->text(), "Kill zombies to earn gold");
    EXPECT_EQ(GlobalData::gameMode, GameMode::CollectFuel);
    Tap("PopupManager/PopupReviewReward/Panel/ClickPlay");
    driver.RunSeconds(2.8);
    EXPECT_EQ(user().Item(ItemID::AdsCollectMode), 1);
}

// Ten plays use up the day; the calendar's refresh gives them back after local midnight, not a
// minute before it.
TEST_F(HomeFaceTest, CollectionPlaysComeBackAfterLocalMidnight) {
    DailyRewardManager::Instance()->ClaimReward(true);
    user().Item(ItemID::AdsCollectMode) = 10;
    const auto refuses = [this] {
        Tap("collectFuel");
        driver.RunSeconds(1);
        auto* review = Popup<PopupReviewReward>(PopupID::PopupReviewReward);
        const bool locked = review && review->txtPlay->text() == "LOCK";
        popups().CloseCurrentPopup();
        driver.RunSeconds(1);
        return locked;
    };
    EXPECT_TRUE(refuses());

    // The calendar refreshes the day when it opens.
    const auto openCalendar = [this] {
        popups().OpenPopup(PopupID::PopupDailyReward);
        driver.RunSeconds(2);
        // The day's reward may claim itself and announce it over the calendar.
        for (int i = 0; i < 4 && popups().hasPopup(); ++i) {
            popups().CloseCurrentPopup();
            driver.RunSeconds(1);
        }
    };
    engine::Clock::SetFixed({2026, 3, 10, 23, 59, 0});
    openCalendar();
    EXPECT_EQ(user().Item(ItemID::AdsCollectMode), 10);
    EXPECT_TRUE(refuses());

    engine::Clock::SetFixed({2026, 3, 11, 0, 1, 0});
    openCalendar();
    EXPECT_EQ(user().Item(ItemID::AdsCollectMode), 0);
    EXPECT_FALSE(refuses());
}
