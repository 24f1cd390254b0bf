/*
 * Drives the built game as a separate headless process and judges it by what it leaves on disk:
 * the saved profile and, for the level and boss tests, a text dump taken mid-run. Each test works
 * in its own temporary data directory, the only state the test and the game share. The order
 * matters: a first run creates the profile, the test edits and flushes it, then a scripted second
 * run plays on from it and the profile is read back.
 */
#include "profile/User.h"
#include "profile/records/StarLevel.h"
#include "profile/records/UserData.h"

#include "framework/DataPersistent.h"

#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using railfort::testing::ReadAll;

// A player past the tutorial, three levels in, with 5000 gold.
void MakeReturningPlayer(const std::filesystem::path& dir) {
    const std::filesystem::path log = dir / "first.log";
    // This short run is there to make the game write a profile, which is then edited below. Both
    // output streams go to the log, so a failed run can print them.
    const std::string command = std::string("'") + RAILFORT_BINARY +
                                "' --headless --seconds 2 --seed 5 --data-dir '" + dir.string() + "' > '" +
                                log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);
    engine::Application::SetPersistentDataPath(dir);
    auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(profile);
    profile->items[ItemID::TutPlay] = 4;
    profile->items[ItemID::PlayingLevel] = 3;
    profile->items[ItemID::Gold] = 5000;
    profile->listStarLevel.clear();
    // Entries run in level order from 0: levels 0 to 2 get 2 stars, and level 3, reached but not
    // yet cleared, gets 0.
    for (std::int32_t level = 0; level <= 3; ++level)
        profile->listStarLevel.push_back(std::make_shared<StarLevel>(StarLevel{level, level < 3 ? 2 : 0}));
    ASSERT_TRUE(DataPersistent::SaveData(User::UserDataPath, profile));
    // The next game process sees only what is on disk, so the edit has to be flushed before
    // RunScript starts it.
    ASSERT_TRUE(DataPersistent::Flush());
}

// Returns the profile as the scripted run left it. A failed run is reported with EXPECT, since
// ASSERT cannot be used in a function that returns a value; the profile is still read, so callers
// must check the pointer.
std::shared_ptr<UserData> RunScript(const std::filesystem::path& dir, const std::string& script,
                                    double seconds) {
    const std::filesystem::path file = dir / "run.script";
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before the game opens it.
    std::ofstream(file) << script;
    const std::filesystem::path log = dir / "run.log";
    const std::string command = std::string("'") + RAILFORT_BINARY + "' --headless --seconds " +
                                std::to_string(seconds) + " --seed 5 --data-dir '" + dir.string() +
                                "' --script '" + file.string() + "' > '" + log.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadAll(log);
    engine::Application::SetPersistentDataPath(dir);
    return DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
}

// From the level map a reached level is played again: its battle starts, showing its stage, and
// the pick's flag is spent.
TEST(MapScenario, ALevelIsReplayedFromTheMap) {
    railfort::testing::TempDataDir dir;
    // A fatal failure inside the helper only leaves the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(MakeReturningPlayer(dir.path()));
    const std::filesystem::path dump = dir.path() / "battle.txt";
    // Nodes count from 1 and levels from 0, so Node2 is level 1, open because level 3 is reached.
    auto profile = RunScript(dir.path(),
                             "wait 10\n"
                             "popup PopupSelectMap\n"
                             "wait 2\n"
                             "tap PopupManager/PopupSelectMap/Panel/Map/Chapter1/Node2\n"
                             "wait 6\n"
                             "dump " +
                                 dump.string() +
                                 "\n"
                                 "quit\n",
                             40);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->items[ItemID::IsAutoPlay], 0);
    // Replaying an earlier level must leave the reached level at 3.
    EXPECT_EQ(profile->items[ItemID::PlayingLevel], 3);
    const std::string ui = ReadAll(dump);
    EXPECT_NE(ui.find("[popup=PopupTryHero]"), std::string::npos)
        << "the replayed level's set-up offers the trial hero";
}

// A boss is picked from its card and fought: the first boss opens when it is first shown, and
// its fight takes the car from the station into the boss's arena.
TEST(MapScenario, ABossIsPickedAndFought) {
    railfort::testing::TempDataDir dir;
    ASSERT_NO_FATAL_FAILURE(MakeReturningPlayer(dir.path()));
    const std::filesystem::path dump = dir.path() / "arena.txt";
    auto profile = RunScript(dir.path(),
                             "wait 10\n"
                             "popup PopupSelectBoss\n"
                             "wait 2\n"
                             "tap PopupManager/PopupSelectBoss/Panel/List/Content/Boss_Train/clickBoss\n"
                             "wait 8\n"
                             "dump " +
                                 dump.string() +
                                 "\n"
                                 "quit\n",
                             40);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->items[ItemID::boss_train], 1);
    EXPECT_EQ(profile->items[ItemID::boss_toilet], 0);
    const std::string ui = ReadAll(dump);
    EXPECT_NE(ui.find("bgBossWorldMode"), std::string::npos) << ui.substr(0, 400);
    EXPECT_NE(ui.find("[figure boss_train]"), std::string::npos);
    // The boss choice must have closed by the time the arena is dumped.
    EXPECT_EQ(ui.find("[popup=PopupSelectBoss]"), std::string::npos);
}

// The wheel is spun for free, then for an ad while the free spin waits, then for gold; eight
// hours later the free spin is back.
TEST(MapScenario, TheWheelIsSpunThreeWays) {
    railfort::testing::TempDataDir dir;
    ASSERT_NO_FATAL_FAILURE(MakeReturningPlayer(dir.path()));
    const std::string side = "tap PopupManager/PopupSpinWheel/Panel/Side/";
    // Begins with a wait and ends with a newline, so it can follow any spin line; the ad spin adds
    // its own 4 seconds, 8 in all before the tap.
    const std::string collect = "wait 4\ntap PopupManager/PopupClaimItem/Panel/OkCollect\nwait 2\n";
    auto profile = RunScript(dir.path(),
                             "wait 10\n"
                             "popup PopupSpinWheel\n"
                             "wait 2\n" +
                                 side + "btnSpin\n" + collect + side + "btnSpinAds\nwait 4\n" + collect +
                                 side + "btnSpinGold\n" + collect +
                                 "tap PopupManager/PopupSpinWheel/Panel/btnClose\n"
                                 "wait 1\n"
                                 "clock +8h\n"
                                 "wait 1\n"
                                 "popup PopupSpinWheel\n"
                                 "wait 2\n" +
                                 side + "btnSpin\n" + collect + "quit\n",
                             80);
    ASSERT_TRUE(profile);
    // Free, ad, gold and free again make 4; the last counts only if the clock's move brought the
    // free spin back.
    EXPECT_EQ(profile->totalSpin, 4);
    EXPECT_EQ(profile->items[ItemID::PlayTheLuckySpinOnce], 4);
    // A lower bound of 4000, not an exact sum, leaves room for gold gained during the run.
    EXPECT_GE(profile->items[ItemID::Gold], 5000 - 1000);
}

} // namespace
