#include "tests/home/HomeFixture.h"

#include "home/DailyRewardManager.h"
#include "home/calendar/DailyRewardCellView.h"
#include "home/calendar/PopupDailyReward.h"

#include "framework/DataPersistent.h"

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using hometest::HomeTest;

std::int32_t FileDay(const char* name) {
    auto record = DataPersistent::ReadDataExist<DailyRewardPersistentData>(name);
    return record ? record->Day : -1;
}

DailyRewardManager& Calendar() {
    return *DailyRewardManager::Instance();
}

// Day by day through a week and into the next: each morning the next day opens and is claimed
// 0.5 s after the popup sees it; the seventh claim starts a new week, whose first day waits for
// the next morning.
TEST_F(HomeTest, CalendarClaimsAWeekAndStartsTheNext) {
    auto* popup = Open<PopupDailyReward>(PopupID::PopupDailyReward);
    ASSERT_NE(popup, nullptr);
    const std::int32_t gold = user().Item(ItemID::Gold);
    driver.RunSeconds(1);
    EXPECT_EQ(Calendar().Day(), 1);
    EXPECT_EQ(user().Item(ItemID::Gold), gold + 1000);
    EXPECT_EQ(Calendar().StateOf(1), DailyRewardState::CountDown);
    EXPECT_TRUE(popup->dailyRewardCells[1]->btnCelDay->interactable());
    EXPECT_EQ(popup->dailyRewardCells[0]->textDay->text(), "Day 1 ");

    for (int day = 1; day < 7; ++day) {
        engine::Clock::SetFixed(kStart.AddDays(day));
        driver.RunSeconds(1);
        EXPECT_EQ(FileDay(DailyRewardManager::DailyRewardPersistentDataPath), day == 6 ? 0 : day + 1) << day;
    }
    EXPECT_EQ(Calendar().Day(), 0);
    EXPECT_EQ(FileDay(DailyRewardManager::DailyRewardPersistentDataPathNew), 0);
    EXPECT_EQ(Calendar().StateOf(0), DailyRewardState::CountDown);
    // The cell that showed the week's first claim can be claimed again in the new week.
    EXPECT_TRUE(popup->dailyRewardCells[0]->btnCelDay->interactable());
    EXPECT_EQ(user().Item(ItemID::thorAmount), 25);
    EXPECT_EQ(user().Item(ItemID::AdsCollectMode), 0);

    engine::Clock::SetFixed(kStart.AddDays(7));
    driver.RunSeconds(1);
    EXPECT_EQ(FileDay(DailyRewardManager::DailyRewardPersistentDataPath), 1);
}

// A tap during the 0.5 s before the automatic claim pays the day once and counts it once.
TEST_F(HomeTest, CalendarDayIsPaidOnceHoweverItIsTapped) {
    auto* popup = Open<PopupDailyReward>(PopupID::PopupDailyReward);
    const std::int32_t gold = user().Item(ItemID::Gold);
    DailyRewardCellView& first = *popup->dailyRewardCells[0];
    ASSERT_EQ(first.State(), DailyRewardState::Achieved);
    first.OnClaim(true);
    first.OnClaim(true);
    driver.RunSeconds(1);
    EXPECT_EQ(user().Item(ItemID::Gold), gold + 1000);
    EXPECT_EQ(Calendar().Day(), 1);
    EXPECT_EQ(Calendar().StateOf(1), DailyRewardState::CountDown);
}

// An ad claims the open day at once through the second record; the next day waits for the timer,
// and the early claim is counted in when it runs out.
TEST_F(HomeTest, CalendarEarlyClaimByAdCountsInNextMorning) {
    auto* popup = Open<PopupDailyReward>(PopupID::PopupDailyReward);
    driver.RunSeconds(1);
    PopupManager::Instance()->CloseCurrentPopup();
    driver.RunSeconds(1);
    popup->dailyRewardCells[1]->btnCelDay->onClick.Invoke();
    driver.RunSeconds(8);
    EXPECT_EQ(Calendar().DayNew(), 2);
    EXPECT_EQ(FileDay(DailyRewardManager::DailyRewardPersistentDataPathNew), 2);
    EXPECT_EQ(user().Item(ItemID::thorAmount), 10);
    EXPECT_EQ(Calendar().StateOf(1), DailyRewardState::Claimed);
    EXPECT_EQ(Calendar().StateOf(2), DailyRewardState::NotAchieve);
    EXPECT_TRUE(popup->timeCoutDown->gameObject().activeSelf());

    engine::Clock::SetFixed(kStart.AddDays(1));
    Calendar().RefreshData();
    EXPECT_EQ(Calendar().Day(), 2);
    EXPECT_EQ(Calendar().StateOf(2), DailyRewardState::Achieved);
}

// A skin already owned pays 1000 gold for each matching entry.
TEST_F(HomeTest, CalendarSkinAlreadyOwnedPaysGold) {
    DailyRewardCellView* cell = Open<PopupDailyReward>(PopupID::PopupDailyReward)->dailyRewardCells[2].get();
    driver.RunSeconds(1);
    for (const auto& hero : user().UserBots1())
        if (hero->id == ItemID::char_captain)
            hero->isUnlock = true;
    const std::int32_t gold = user().Item(ItemID::Gold);
    Calendar().Day(2);
    engine::Clock::SetFixed(kStart.AddDays(1));
    cell->OnClaim(true);
    EXPECT_EQ(user().Item(ItemID::Gold), gold + 1000);
    EXPECT_EQ(Calendar().Day(), 3);
}

} // namespace

namespace {

// The ad marker sits in a cell's corner, clear of its "Day N" title, on every cell that shows one.
TEST_F(HomeTest, CalendarAdMarkerLeavesTheDayTitleReadable) {
    auto* popup = Open<PopupDailyReward>(PopupID::PopupDailyReward);
    driver.RunSeconds(1);
    int shown = 0;
    for (const auto& cell : popup->dailyRewardCells) {
        if (!cell->imgAds->activeInHierarchy())
            continue;
        ++shown;
        auto& titleRect = static_cast<engine::RectTransform&>(cell->textDay->transform());
        auto& adsRect = static_cast<engine::RectTransform&>(cell->imgAds->transform());
        const auto title = titleRect.GetWorldCorners();
        const float unitsPerCanvas = (title[2].x - title[0].x) / titleRect.rect().width;
        const float textRight =
            (title[0].x + title[2].x) / 2.f + cell->textDay->preferredWidth() / 2.f * unitsPerCanvas;
        EXPECT_LE(textRight, adsRect.GetWorldCorners()[0].x) << cell->textDay->text();
    }
    EXPECT_GT(shown, 0);
}

} // namespace
