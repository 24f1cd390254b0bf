/*
 * Checks the balancing tables for cars, heroes, rewards and drops, mainly through the rules that
 * tie their rows together: growth from one car level to the next, prices by position in a hero
 * list, and row counts that must agree between tables. A few fixed values anchor those rules,
 * since a wrong starting row could still grow correctly. The last test feeds broken JSON to the
 * same kind of reader and expects defaults instead of a failed load.
 */
#include "profile/ItemType.h"
#include "profile/tables/CarLevelData.h"
#include "profile/tables/HeroesLevelData.h"
#include "profile/tables/PercentDropSetup.h"
#include "profile/tables/RewardBossTableData.h"
#include "profile/tables/RewardEndLess.h"
#include "profile/tables/RewardStageTableData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// These values are the base for the growth checked in the next test, and a new profile copies this
// row as its first car, so a change here reaches both.
TEST(CarLevelData, RowZeroIsTheStartingCar) {
    const auto& table = CarLevelData::Load();
    ASSERT_GE(table.carLevelDatas.size(), 25u);
    const UserCar& row = *table.carLevelDatas[0];
    EXPECT_EQ(row.level, 0);
    EXPECT_EQ(row.exp, 100.0f);
    EXPECT_EQ(row.slot, 0);
    EXPECT_EQ(row.skin, ItemID::car_5);
    EXPECT_EQ(row.gun, ItemID::gun_1);
    EXPECT_EQ(row.gold, 1000.0f);
    EXPECT_EQ(row.damage, 30.0f);
    EXPECT_EQ(row.hp, 500.0f);
    EXPECT_EQ(row.crit, 5.0f);
    EXPECT_EQ(row.def, 5.0f);
    EXPECT_EQ(row.expNeedToNewSkin, 100.0f);
    EXPECT_EQ(row.newSkin, ItemID::car_2);
}

// Each row is derived from the one before it. From row 0, row 1 has 2500 gold, 34.5 damage, 550 hp
// and 5.5 def.
TEST(CarLevelData, LaterRowsFollowTheGrowthRules) {
    const auto& table = CarLevelData::Load();
    for (std::size_t i = 1; i < table.carLevelDatas.size(); ++i) {
        const UserCar& prev = *table.carLevelDatas[i - 1];
        const UserCar& row = *table.carLevelDatas[i];
        EXPECT_EQ(row.level, static_cast<std::int32_t>(i));
        EXPECT_FLOAT_EQ(row.gold, prev.gold + 1500);
        // Damage and hp grow by a factor, so the tolerance is relative to the value. A fixed one
        // would become too strict as the numbers rise.
        EXPECT_NEAR(row.damage, prev.damage * 1.15f, row.damage * 1e-5f);
        EXPECT_NEAR(row.hp, prev.hp * 1.1f, row.hp * 1e-5f);
        EXPECT_FLOAT_EQ(row.def, prev.def + 0.5f);
    }
    const UserCar& row10 = *table.carLevelDatas[10];
    // Checks ten steps at once against the closed formula, about 121.37, which would reveal small
    // errors that each pass the step-by-step comparison but add up.
    EXPECT_NEAR(row10.damage, 30 * std::pow(1.15, 10), 0.01);
    EXPECT_EQ(row10.slot, 3);
    EXPECT_EQ(row10.gun, ItemID::gun_4);
    EXPECT_EQ(table.carLevelDatas[20]->gun, ItemID::gun_2);
    EXPECT_EQ(table.carLevelDatas[20]->skin, ItemID::car_2);
    EXPECT_EQ(table.carLevelDatas[4]->slot, 1);
    EXPECT_EQ(table.carLevelDatas[5]->slot, 2);
    // Damage rises with every row, so the last row holds the maximum; adding a level means
    // updating this value too.
    EXPECT_FLOAT_EQ(table.maxDmage, table.carLevelDatas.back()->damage);
    // The slot levels open the slots the rows say are open.
    EXPECT_EQ(table.carLevelDatas[static_cast<std::size_t>(table.levelSlot1)]->slot, 1);
    EXPECT_EQ(table.carLevelDatas[static_cast<std::size_t>(table.levelSlot2)]->slot, 2);
    EXPECT_EQ(table.carLevelDatas[static_cast<std::size_t>(table.levelSlot3)]->slot, 3);
}

TEST(HeroesLevelData, EveryListFollowsTheAuthoringRules) {
    const auto& table = HeroesLevelData::Load();
    for (const auto* list : {&table.listPlayers, &table.listBot1, &table.listBot2, &table.listBot3}) {
        // Stops the test before the fixed indexes 2, 4 and 5 below could run past a short list.
        ASSERT_GE(list->size(), 6u);
        for (const UserBot& bot : *list) {
            EXPECT_TRUE(ItemType::IsSkin(bot.id)) << ToString(bot.id);
            EXPECT_EQ(bot.itemCanDeDotPha, 10);
            EXPECT_EQ(bot.levelMax3, 50);
            // The maximum is a fixed distance above the hero's own base and not a shared cap, so a
            // stronger hero also ends up stronger.
            EXPECT_FLOAT_EQ(bot.damageMax, bot.damage + 197);
            EXPECT_FLOAT_EQ(bot.critMax, bot.crit + 39.5f);
        }
        // How a hero is paid for depends on its position in the list, so inserting an entry before
        // these shifts every expectation here.
        EXPECT_EQ((*list)[2].priceType, PriceType::Ads);
        EXPECT_EQ((*list)[4].price, 50000.0f);
        EXPECT_EQ((*list)[5].price, 5.0f);
    }
    EXPECT_EQ(table.listPlayers[0].goldNeedToUp, 1000);
    EXPECT_EQ(table.listBot3[0].goldNeedToUp, 300);
    EXPECT_EQ(table.listBot2[0].type, TypeBot::Riffle);
}

// Spot checks on columns that change with the level. The size assertions come first because the
// indexes and back() below need those rows to exist.
TEST(RewardTables, DerivedColumns) {
    const auto& stage = RewardStageTableData::Load();
    ASSERT_EQ(stage.goldNormalMode.size(), 150u);
    EXPECT_EQ(stage.goldNormalMode[5], 700);
    ASSERT_EQ(stage.RewardBoss.size(), 29u);
    EXPECT_EQ(stage.RewardBoss.back(), 145);
    ASSERT_GE(stage.dotPhaMax.size(), 31u);
    EXPECT_EQ(stage.dotPhaMin[0], 5);
    EXPECT_EQ(stage.dotPhaMax[9], 6);
    // The maximum steps up along the levels, 6 at index 9 and 7 at index 19, while the minimum
    // falls from 5 at index 0 to 3 at index 30.
    EXPECT_EQ(stage.dotPhaMax[19], 7);
    EXPECT_EQ(stage.dotPhaMin[30], 3);

    const auto& boss = RewardBossTableData::Load();
    ASSERT_EQ(boss.rewardConfig.size(), 10u);
    EXPECT_EQ(boss.rewardConfig[0].gold, 3500);
    EXPECT_EQ(boss.rewardConfig[0].ticket, 1);
    EXPECT_EQ(boss.rewardConfig[5].ticket, 2);

    const auto& endless = RewardEndLess::Load();
    ASSERT_EQ(endless.waveRewardEndlesses.size(), 6u);
    EXPECT_EQ(endless.waveRewardEndlesses[0].manhDotPhaMax, 0);
    EXPECT_EQ(endless.waveRewardEndlesses[3].manhDotPhaMin, 6);
    EXPECT_EQ(endless.waveRewardEndlesses[3].manhDotPhaMax, 8);
    EXPECT_EQ(endless.waveRewardEndlesses[3].bua, 5);
}

TEST(PercentDropSetup, EveryLevelRowCoversTheFiveGunPieces) {
    for (const auto* drops : {&PercentDropSetup::LoadNormal(), &PercentDropSetup::LoadCollect()}) {
        // Drop rows and gold rows must match in number, so that one level index fits both tables.
        ASSERT_EQ(drops->levelDropPercent.size(), RewardStageTableData::Load().goldNormalMode.size());
        for (const auto& row : drops->levelDropPercent) {
            ASSERT_EQ(row.percents.size(), 5u);
            for (std::size_t piece = 0; piece < 5; ++piece) {
                // The order matters as well as the set: the piece at each position must be the one
                // at the same position in the ManhSung list.
                EXPECT_EQ(row.percents[piece].IDManhSung, ItemType::ManhSung()[piece]);
                EXPECT_GT(row.percents[piece].percent, 0);
            }
        }
    }
}

// Each field falls back on its own. A text level gives 0, an unknown skin name gives None, and a
// slot of 9999999999 does not fit in 32 bits and gives 0 instead of a wrapped number. The valid hp
// next to them is still read. A number for gun is taken as a raw id even though 250 has no name.
TEST(TableJson, BrokenFieldsKeepTheirDefaults) {
    const auto car = UserCar::FromJson(nlohmann::json::parse(
        R"({"level": "x", "skin": "no_such_item", "gun": 250, "slot": 9999999999, "hp": 12.5})"));
    EXPECT_EQ(car.level, 0);
    EXPECT_EQ(car.skin, ItemID::None);
    EXPECT_EQ(car.gun, static_cast<ItemID>(250));
    EXPECT_EQ(car.slot, 0);
    EXPECT_EQ(car.hp, 12.5f);
    // An array where an object is expected yields an empty table and no exception.
    EXPECT_TRUE(CarLevelData::FromJson(nlohmann::json::array()).carLevelDatas.empty());
}

} // namespace
