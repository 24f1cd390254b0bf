/*
 * Drives the home screen's quests through the shared fixture: the lists a new profile holds, the
 * resets after a day and after seven, progress and claims, the reading of a period's start, the
 * battle flags and the mode shortcuts. The tests set the fixed clock or an item of the profile,
 * step the driver where frames are needed, then look at the live popup or profile. What must last
 * is checked on a fresh read from disk, not on the live user.
 */
#include "tests/home/HomeFixture.h"

#include "home/modes/PopupSelectMode.h"
#include "home/quests/PopupDailyQuest.h"
#include "home/quests/QuestCell.h"
#include "home/quests/QuestDate.h"
#include "home/quests/QuestManager.h"

#include "profile/ItemType.h"
#include "profile/records/UserData.h"

#include "framework/DataPersistent.h"
#include "framework/GameEvent.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"

#include <set>

namespace {

using hometest::HomeFaceTest;
using hometest::HomeTest;

// Reads the profile back from its file, so a check on the result shows that a change was saved and
// not just made in memory.
std::shared_ptr<UserData> SavedProfile() {
    return DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
}

TEST_F(HomeTest, NewProfileDrawsTheFixedDailyQuestsThenThreeAndTwelveWeekly) {
    const auto& daily = user().DailyQuest();
    ASSERT_EQ(daily.size(), 13u);
    const auto& fixed = ItemType::QuestContains();
    for (std::size_t i = 0; i < fixed.size(); ++i)
        EXPECT_EQ(daily[i]->questID, fixed[i]);
    // A set drops repeats, so 13 ids from 13 quests means that none was drawn twice.
    std::set<ItemID> ids;
    for (const auto& quest : daily)
        ids.insert(quest->questID);
    EXPECT_EQ(ids.size(), 13u);
    std::set<ItemID> weekly;
    for (const auto& quest : user().DailyQuestWeek())
        weekly.insert(quest->questID);
    EXPECT_EQ(weekly.size(), 12u);
    EXPECT_EQ(user().DateStartQuest(), "2026-03-10 00:00:00");
}

// With the screen open: the day's quests are rebuilt at the first frame after midnight, the
// week's only after seven days; the files read back show both.
TEST_F(HomeTest, OpenQuestScreenRebuildsTheDayAtMidnightAndTheWeekAfterSeven) {
    // Counts the events themselves, so a reset repeated on each of the stepped frames would show.
    int dailyResets = 0;
    int weeklyResets = 0;
    GameEvent::OnResetDailyQuest.AddListener([&] { ++dailyResets; });
    GameEvent::OnResetWeekQuest.AddListener([&] { ++weeklyResets; });
    auto* popup = Open<PopupDailyQuest>(PopupID::PopupDailyQuest);
    // One item of a daily quest and one of a weekly quest: midnight must clear the first and leave
    // the second, which goes only with the week.
    user().Item(ItemID::Kill100Zombies) = 40;
    user().Item(ItemID::Watch10Ads) = 3;
    // One second before midnight. The day has 00:00:01 left; the week began on the same day, so it
    // has six more days, 06:00:00:01.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 23, 59, 59));
    driver.StepFrames(2);
    EXPECT_EQ(popup->formattedTime, "00:00:01");
    popup->QuestWeek();
    driver.StepFrames(2);
    EXPECT_EQ(popup->formattedTime, "06:00:00:01");
    popup->QuestDay();

    engine::Clock::SetFixed(engine::DateTime(2026, 3, 11, 0, 0, 1));
    driver.StepFrames(3);
    EXPECT_EQ(dailyResets, 1);
    EXPECT_EQ(weeklyResets, 0);
    EXPECT_EQ(user().Item(ItemID::Kill100Zombies), 0);
    EXPECT_EQ(user().Item(ItemID::Watch10Ads), 3);
    EXPECT_EQ(SavedProfile()->dateStartQuest, "2026-03-11 00:00:00");

    // Seven days from 10 March end at midnight on the 17th, so this is one second into the next
    // week. The clock skips the days between, and the new start must be the 17th itself.
    engine::Clock::SetFixed(engine::DateTime(2026, 3, 17, 0, 0, 1));
    driver.StepFrames(3);
    EXPECT_EQ(weeklyResets, 1);
    EXPECT_EQ(user().Item(ItemID::Watch10Ads), 0);
    const auto saved = SavedProfile();
    EXPECT_EQ(saved->dateStartQuestWeek, "2026-03-17 00:00:00");
    EXPECT_EQ(saved->dailyQuestWeek.size(), 12u);
}

TEST_F(HomeTest, EndlessMinutesAndClaimsCountAsTheQuestSays) {
    auto* popup = Open<PopupDailyQuest>(PopupID::PopupDailyQuest);
    popup->QuestWeek();
    QuestCell* endless = nullptr;
    // Finds the cell by its quest, so the test does not depend on its place in the group. Each
    // child must carry a QuestCell with a quest, as the pointer is used at once.
    for (engine::Transform* child : popup->groupQuestWeek->children())
        if (auto* cell = child->gameObject().GetComponent<QuestCell>();
            cell->quest->questID == ItemID::PlayEndless30Min)
            endless = cell;
    ASSERT_NE(endless, nullptr);
    // The item counts seconds and the cell shows whole minutes, rounded down: 1799 / 60 gives 29,
    // while 1800 gives 30 and completes the quest.
    user().Item(ItemID::PlayEndless30Min) = 1799;
    endless->SetUp(endless->quest);
    EXPECT_EQ(endless->valueCurrent->text(), "29/30");
    EXPECT_FALSE(endless->quest->isSuccess);
    user().Item(ItemID::PlayEndless30Min) = 1800;
    endless->SetUp(endless->quest);
    ASSERT_TRUE(endless->quest->isSuccess);
    endless->Claim();
    // A second claim must add nothing: the week's progress is 10 after both calls, not 20.
    endless->Claim();
    EXPECT_EQ(user().Item(ItemID::processWeekQuest), 10);
    EXPECT_TRUE(SavedProfile()->dailyQuestWeek.size() == 12u);
}

TEST_F(HomeTest, UnreadablePeriodStartCountsAsEnded) {
    const engine::DateTime now(2026, 3, 10, 9, 0, 0);
    struct Case {
        const char* start;
        bool ended;
    };
    // At 09:00 on the 10th, a start at that midnight is 9 hours old and still runs; the one of the
    // 9th is 33 hours old and over. Text in another order, empty text and 30 February count as
    // ended too, so a bad value cannot keep a period open for good.
    for (const Case& c :
         {Case{"2026-03-10 00:00:00", false}, Case{"2026-03-09 00:00:00", true},
          Case{"10/03/2026 00:00:00", true}, Case{"", true}, Case{"2026-02-30 00:00:00", true}})
        EXPECT_EQ(QuestDate::HasEnded(c.start, QuestManager::kDay, now), c.ended) << c.start;
    // This text names the current day, but not in the stored form, so the day still counts as
    // ended.
    user().DateStartQuest("3/10/2026 12:00:00 AM");
    EXPECT_TRUE(QuestManager::DailyEnded());
}

TEST_F(HomeTest, BattleFlagsStartClearWithEveryScene) {
    QuestManager::Instance()->isUsingDrone = true;
    QuestManager::Instance()->isUsingReviveModeBoss = true;
    engine::SceneManager::LoadScene("GameScene");
    driver.StepFrames(3);
    // The manager is fetched again after the load, since a pointer kept from before could belong
    // to the old scene.
    ASSERT_NE(QuestManager::Instance(), nullptr);
    EXPECT_FALSE(QuestManager::Instance()->isUsingDrone);
    EXPECT_FALSE(QuestManager::Instance()->isUsingReviveModeBoss);
}

// A mode quest's Go opens the mode choice turned to that quest's mode.
TEST_F(HomeFaceTest, AModeQuestsGoTurnsTheModeChoiceToItsMode) {
    const std::pair<void (QuestCell::*)(), int> cases[] = {{&QuestCell::OpenCampaign, 0},
                                                           {&QuestCell::OpenEndless, 1},
                                                           {&QuestCell::OpenCollect, 2},
                                                           {&QuestCell::OpenBoss, 3}};
    // A bare cell is enough: no quest is set up on it before the shortcuts are called.
    engine::GameObject* holder = engine::GameObject::Create("cell");
    QuestCell* cell = holder->AddComponent<QuestCell>();
    for (const auto& [open, panel] : cases) {
        (cell->*open)();
        driver.RunSeconds(1);
        ASSERT_TRUE(IsOpen(PopupID::PopupSelectMode));
        auto* modes = Popup<PopupSelectMode>(PopupID::PopupSelectMode);
        ASSERT_TRUE(modes && modes->scrollSnap);
        EXPECT_EQ(modes->scrollSnap->currentPanel(), panel);
        // Closing the popup and waiting lets the next shortcut open it anew, so the panel seen is
        // the one that call chose.
        popups().CloseCurrentPopup();
        driver.RunSeconds(1);
    }
}

} // namespace
