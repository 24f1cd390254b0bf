#include "home/DailyRewardManager.h"

#include "profile/User.h"
#include "profile/records/UserData.h"

#include "framework/DataPersistent.h"

#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using railfort::testing::ReadAll;

// A fresh profile lands in the first battle: these runs start as a player past it, at home.
void MakeReturningPlayer(const std::filesystem::path& dir, const std::string& options) {
    const std::filesystem::path log = dir / "first.log";
    const std::string command = std::string("'") + RAILFORT_BINARY + "' --headless --seconds 2 " + options +
                                " --data-dir '" + dir.string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);
    engine::Application::SetPersistentDataPath(dir);
    auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(profile);
    profile->items[ItemID::TutPlay] = 4;
    ASSERT_TRUE(DataPersistent::SaveData(User::UserDataPath, profile));
    ASSERT_TRUE(DataPersistent::Flush());
}

// The screens as a player taps them, through the game's own input path: the calendar claims its
// first day, the settings turn music off, the quest screen changes tab, and each closes again.
TEST(HomeScenario, TheScreensAnswerTaps) {
    railfort::testing::TempDataDir dir;
    ASSERT_NO_FATAL_FAILURE(MakeReturningPlayer(dir.path(), "--seed 3"));
    const std::filesystem::path script = dir.path() / "home.script";
    std::ofstream(script) << "wait 10\n"
                             "popup PopupDailyReward\n"
                             "wait 1\n"
                             "key back\n"
                             "wait 1\n"
                             "tap PopupManager/PopupDailyReward/Panel/btnClose\n"
                             "wait 1\n"
                             "popup PopupSetting\n"
                             "wait 1\n"
                             "tap PopupManager/PopupSetting/Panel/toggleMusicRow/toggleMusic\n"
                             "wait 1\n"
                             "tap PopupManager/PopupSetting/Panel/btnClose\n"
                             "wait 1\n"
                             "popup PopupDailyQuest\n"
                             "wait 1\n"
                             "tap buttonWeek\n"
                             "wait 1\n"
                             "tap PopupManager/PopupDailyQuest/Panel/btnClose\n"
                             "wait 1\n"
                             "quit\n";
    const std::filesystem::path log = dir.path() / "run.log";
    const std::string command = std::string("'") + RAILFORT_BINARY +
                                "' --headless --seconds 40 --seed 3 --data-dir '" + dir.path().string() +
                                "' --script '" + script.string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);

    engine::Application::SetPersistentDataPath(dir.path());
    auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->items[ItemID::Music], 0);
    EXPECT_EQ(profile->items[ItemID::Sound], 1);
    EXPECT_EQ(profile->dailyQuest.size(), 13u);
    auto calendar = DataPersistent::ReadDataExist<DailyRewardPersistentData>(
        DailyRewardManager::DailyRewardPersistentDataPath);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->Day, 1);
}

// Eight mornings by the clock with both screens open: the calendar claims a whole week, starts
// the next and claims its first day; the quest screen rebuilds the day every morning and the week
// after seven days. The files are read back.
TEST(HomeScenario, EightDaysClaimTheCalendarAndResetTheQuests) {
    railfort::testing::TempDataDir dir;
    ASSERT_NO_FATAL_FAILURE(MakeReturningPlayer(dir.path(), "--seed 3 --clock 2026-03-10T09:00:00"));
    const std::filesystem::path script = dir.path() / "week.script";
    std::ofstream out(script);
    out << "wait 10\n"
           "popup PopupDailyQuest\n"
           "wait 1\n"
           "popup PopupDailyReward\n"
           "wait 2\n";
    for (int day = 1; day <= 7; ++day)
        out << "clock +1d\n"
               "wait 2\n";
    out << "quit\n";
    out.close();
    const std::filesystem::path log = dir.path() / "run.log";
    const std::string command =
        std::string("'") + RAILFORT_BINARY +
        "' --headless --seconds 60 --seed 3 --clock 2026-03-10T09:00:00 --data-dir '" + dir.path().string() +
        "' --script '" + script.string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);

    engine::Application::SetPersistentDataPath(dir.path());
    auto calendar = DataPersistent::ReadDataExist<DailyRewardPersistentData>(
        DailyRewardManager::DailyRewardPersistentDataPath);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->Day, 1);
    auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(profile);
    // 2000 to start; the week's 1000, 2500 and 10000; the next week's first 1000.
    EXPECT_EQ(profile->items[ItemID::Gold], 16500);
    EXPECT_EQ(profile->items[ItemID::thorAmount], 25);
    EXPECT_EQ(profile->dateStartQuest, "2026-03-17 00:00:00");
    EXPECT_EQ(profile->dateStartQuestWeek, "2026-03-17 00:00:00");
    EXPECT_EQ(profile->dailyQuest.size(), 13u);
    EXPECT_EQ(profile->dailyQuestWeek.size(), 12u);
}

} // namespace
