#include "home/DailyRewardManager.h"

#include "profile/User.h"
#include "profile/records/UserData.h"

#include "framework/DataPersistent.h"

#include "support/TempDataDir.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The screens as a player taps them, through the game's own input path: the calendar claims its
// first day, the settings turn music off, the quest screen changes tab, and each closes again.
TEST(HomeScenario, TheScreensAnswerTaps) {
    railfort::testing::TempDataDir dir;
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

} // namespace
