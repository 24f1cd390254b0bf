/*
 * Checks boss figures against the data they are built from. The first test needs no stage: it
 * loads the level tables and looks up each roster row's skeleton and skin. The second spawns
 * bosses one after another on the fixture's stage, looks up their clips and plays one of them
 * while counting its "hit" events.
 */
#include "enemies/BossFixture.h"

#include "profile/tables/LevelConfig.h"

#include "engine/core/Resources.h"
#include "engine/skeleton/SkeletonDataAsset.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using bosstest::BossTest;

// Every boss of the boss roster has its figure: the skeleton its row names, wearing the row's skin.
TEST(BossFigures, EveryRosterBossHasItsSkeleton) {
    LevelConfig config;
    const nlohmann::json* tables = engine::Resources::LoadJson(LevelConfig::kResourcePath);
    ASSERT_NE(tables, nullptr);
    config.SetUp(*tables);
    // A fixed count also keeps an empty roster from passing, since the loop below would then check
    // nothing.
    ASSERT_EQ(config.levelBossSetUps.size(), 9u);
    for (const auto& boss : config.levelBossSetUps) {
        auto data = engine::SkeletonDataAsset::Load(boss->newSkeletonData);
        ASSERT_NE(data, nullptr) << boss->newSkeletonData;
        EXPECT_NE(data->FindSkin(boss->skin), nullptr) << boss->newSkeletonData << " " << boss->skin;
    }
}

// Each boss's figure plays every clip its states ask for, with the events its attacks strike on.
TEST_F(BossTest, EveryBossFigureHasItsClips) {
    StandingCar();
    // strike names the clip that has to raise "hit". It is not an attack clip for every boss:
    // boss_toilet and boss_world_1 strike from their idle.
    struct Case {
        ItemID id;
        std::vector<AnimID> clips;
        AnimID strike;
    };
    const std::vector<AnimID> common = {AnimID::idle,     AnimID::run, AnimID::spawn,   AnimID::attack_1,
                                        AnimID::attack_2, AnimID::die, AnimID::victory, AnimID::powerUp};
    // The dragons need the 8 common clips and 4 more, 12 in all.
    std::vector<AnimID> dragon = common;
    dragon.insert(dragon.end(), {AnimID::fly, AnimID::fly_attack, AnimID::jump, AnimID::runBack});
    const Case cases[] = {
        {ItemID::boss_2, common, AnimID::attack_1},
        {ItemID::boss_train, common, AnimID::attack_1},
        {ItemID::boss_doorfigure, common, AnimID::attack_1},
        {ItemID::boss_toilet, common, AnimID::idle},
        {ItemID::boss_banban_red, common, AnimID::attack_2},
        {ItemID::boss_fly, common, AnimID::attack_1},
        {ItemID::boss_world_1, common, AnimID::idle},
        {ItemID::boss_world_2, common, AnimID::attack_2},
        {ItemID::boss_world_dragon_1, dragon, AnimID::attack_1},
        {ItemID::boss_world_dragon_red, dragon, AnimID::attack_1},
        {ItemID::boss_world_dragon_blue, dragon, AnimID::attack_1},
    };
    for (const Case& k : cases) {
        auto& boss = Boss<EnemyBase>(k.id);
        for (AnimID clip : k.clips) {
            AnimData* data = boss.anim->GetAnimData(clip, 1.f);
            // Stops the test here, because the next line reads through the pointer.
            ASSERT_NE(data, nullptr) << ToString(k.id) << " " << ToString(clip);
            EXPECT_GT(data->duration, 0.f);
        }
        int strikes = 0;
        // Each event adds 1 if its name is "hit" and 0 otherwise, so other events of the clip do
        // not count.
        auto token =
            boss.anim->OnHandleEvent.AddListener([&](const std::string& name) { strikes += name == "hit"; });
        boss.anim->PlayAnim(k.strike, true, 1.f, false);
        // Runs one full length of the clip plus 0.05 s, about three frames at 60 per second, so an
        // event on its last frame is still seen.
        driver.RunSeconds(boss.anim->GetAnimData(k.strike, 1.f)->duration + 0.05);
        EXPECT_GE(strikes, 1) << ToString(k.id) << " strikes in " << ToString(k.strike);
        // The listener holds a reference to this pass's strikes, so it has to go before the
        // counter leaves scope.
        boss.anim->OnHandleEvent.RemoveListener(token);
        // Each boss is killed and a frame is run before the next one spawns.
        boss.Kill();
        driver.StepFrames(1);
    }
}

} // namespace
