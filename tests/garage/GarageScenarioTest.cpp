#include "profile/User.h"
#include "profile/records/UserData.h"

#include "framework/DataPersistent.h"

#include "support/GarageVisit.h"
#include "support/TempDataDir.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

// The garage as a player taps it: the saved profile keeps the upgrade, the opened slot, the bot
// unlocked by an ad and levelled in its slot, and the evolved main hero, each equipped hero being
// its list's entry.
TEST(GarageScenario, UpgradeUnlockLevelAndEvolveAreSaved) {
    railfort::testing::TempDataDir dir;
    ASSERT_NO_FATAL_FAILURE(railfort::testing::RunGarageVisit(dir.path()));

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
