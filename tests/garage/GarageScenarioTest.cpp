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
#include <string>

namespace {

using railfort::testing::ReadAll;

constexpr const char* kPanel = "PopupManager/PopupCarUpgrade/Panel/";
constexpr const char* kTab = "PopupManager/PopupCarUpgrade/Panel/GroupSkinUI/";

// A player past the first battle, with the gold and material for a garage visit.
void MakeReturningPlayer(const std::filesystem::path& dir) {
    const std::filesystem::path log = dir / "first.log";
    const std::string command = std::string("'") + RAILFORT_BINARY +
                                "' --headless --seconds 2 --seed 5 --data-dir '" + dir.string() + "' > '" +
                                log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);
    engine::Application::SetPersistentDataPath(dir);
    auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(profile);
    profile->items[ItemID::TutPlay] = 4;
    profile->items[ItemID::Gold] = 20000;
    profile->items[ItemID::itemDotPha] = 10;
    ASSERT_TRUE(DataPersistent::SaveData(User::UserDataPath, profile));
    ASSERT_TRUE(DataPersistent::Flush());
}

std::string Tap(const std::string& path, double wait = 1.0) {
    return "tap " + path + "\nwait " + std::to_string(wait) + "\n";
}

} // namespace

// A garage visit as a player taps it: the car goes up a level and opens the first bot slot, a bot
// is unlocked by an ad, equipped and levelled, and the main hero evolves; the saved profile keeps it all.
TEST(GarageScenario, UpgradeUnlockLevelAndEvolveAreSaved) {
    railfort::testing::TempDataDir dir;
    ASSERT_NO_FATAL_FAILURE(MakeReturningPlayer(dir.path()));
    const std::filesystem::path script = dir.path() / "garage.script";
    std::ofstream(script) << "wait 10\npopup PopupCarUpgrade\nwait 1\n"
                          << Tap(std::string(kPanel) + "upgradeCarBtn")
                          << Tap(std::string(kPanel) + "unlockPop/Card/btnClose")
                          << Tap(std::string(kPanel) + "skinsButton") << Tap(std::string(kTab) + "Bot1Btn")
                          << Tap(std::string(kTab) + "groupSkin/char_cyclops")
                          << Tap(std::string(kTab) + "unlockSkin", 5.0)
                          << Tap(std::string(kPanel) + "unlockPop/Card/btnClose")
                          << Tap(std::string(kTab) + "levelUp") << Tap(std::string(kTab) + "PlayerBtn")
                          << Tap(std::string(kTab) + "lockButtonLvUp")
                          << Tap(std::string(kPanel) + "EvolvePopup/evolveByGoldBtn") << "quit\n";
    const std::filesystem::path log = dir.path() / "run.log";
    const std::string command = std::string("'") + RAILFORT_BINARY +
                                "' --headless --seconds 60 --seed 5 --data-dir '" + dir.path().string() +
                                "' --script '" + script.string() + "' > '" + log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);

    engine::Application::SetPersistentDataPath(dir.path());
    auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(profile);
    ASSERT_TRUE(profile->car);
    EXPECT_EQ(profile->car->level, 1);
    EXPECT_EQ(profile->car->slot, 1);
    ASSERT_EQ(profile->userBots1.size(), 6u);
    const auto& cyclops = profile->userBots1[2];
    EXPECT_EQ(cyclops->id, ItemID::char_cyclops);
    EXPECT_TRUE(cyclops->isUnlock);
    EXPECT_TRUE(cyclops->isUsing);
    EXPECT_EQ(cyclops->level, 2);
    EXPECT_EQ(profile->userBot1Using, cyclops);
    EXPECT_TRUE(profile->userBots1[0]->isUnlock);
    EXPECT_FALSE(profile->userBots1[0]->isUsing);
    ASSERT_TRUE(profile->userPlayerUsing);
    EXPECT_EQ(profile->userPlayerUsing, profile->userPlayers[0]);
    EXPECT_EQ(profile->userPlayerUsing->mucDotPha, 1);
    EXPECT_EQ(profile->userPlayerUsing->star, 2);
    EXPECT_EQ(profile->items[ItemID::Gold], 20000 - 1000 - 300 - 10000);
    EXPECT_EQ(profile->items[ItemID::itemDotPha], 0);
    EXPECT_EQ(profile->items[ItemID::UpgradeTheCarOnce], 1);
    EXPECT_EQ(profile->items[ItemID::TutUpgradeCar], 2);
}
