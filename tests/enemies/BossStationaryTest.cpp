#include "enemies/BossFixture.h"

#include "enemies/HealthBarController.h"
#include "enemies/bosses/BossHumanFishController.h"
#include "enemies/bosses/BossPace.h"
#include "enemies/bosses/BossSkibidiToiletController.h"
#include "enemies/bosses/BossStats.h"
#include "enemies/bosses/BossTVManController.h"
#include "enemies/states/EnemyStates.h"

#include "battle/bullets/IceBulletController.h"

#include "engine/core/Templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using bosstest::BossTest;
using bosstest::kFrame;

// The stationary bosses take their extra health in full: the bar starts full, not short of it.
TEST_F(BossTest, StationaryBossesStartAtFullHealth) {
    StandingCar();
    const EnemyStats& row = *BossStats::Get().Row(GlobalData::levelToPlay);
    for (ItemID id : {ItemID::boss_world_1, ItemID::boss_world_2, ItemID::boss_toilet}) {
        auto& boss = Boss<EnemyBase>(id);
        EXPECT_GT(boss.healthBase, row.hp) << ToString(id);
        EXPECT_FLOAT_EQ(boss.health, boss.healthBase) << ToString(id);
        EXPECT_EQ(boss.enemyState, EnemyState::Free);
        EXPECT_EQ(boss.transform().position(), engine::Vector3(15.f, -10.f, 0.f));
        boss.Kill();
    }
}

// Four lives: the full one and three more at a third of its health and damage, each 1.3 times
// smaller. Only the last death counts for the level, after its linger, and no kill quest moves.
// A later battle starts the boss with all its lives at full size.
TEST_F(BossTest, TheFishBossHasFourLives) {
    StandingCar();
    int deaths = 0;
    auto token = GameEvent::OnEnemyDie.AddListener([&](EnemyBase*) { ++deaths; });
    auto& fish = Boss<BossHumanFishController>(ItemID::boss_world_1);
    const float fullHealth = fish.healthBase;
    const float fullDamage = fish.damage;
    const float scale = fish.transform().localScale().x;
    const int kills = Kills();
    for (int life = 1; life <= 3; ++life) {
        SCOPED_TRACE(life);
        fish.TakeDamage(fish.health);
        EXPECT_EQ(fish.enemyState, EnemyState::Die);
        // A revive between two lives does not raise it early.
        GameEvent::OnReviveGame.Invoke();
        EXPECT_EQ(fish.enemyState, EnemyState::Die);
        driver.RunSeconds(0.95);
        EXPECT_EQ(fish.enemyState, EnemyState::Die);
        driver.RunSeconds(0.1);
        ASSERT_EQ(fish.enemyState, EnemyState::Free);
        EXPECT_EQ(fish.indexBoss, life);
        EXPECT_FLOAT_EQ(fish.healthBase, fullHealth / 3.f);
        EXPECT_FLOAT_EQ(fish.health, fullHealth / 3.f);
        EXPECT_FLOAT_EQ(fish.damage, fullDamage / 3.f);
        EXPECT_NEAR(fish.transform().localScale().x, scale / std::pow(1.3f, static_cast<float>(life)), 1e-4f);
        EXPECT_TRUE(fish.healthBar->gameObject().activeSelf());
        EXPECT_EQ(deaths, 0);
    }
    fish.TakeDamage(fish.health);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Kills(), kills);
    driver.RunSeconds(1.1);
    EXPECT_FALSE(fish.gameObject().activeSelf());
    EXPECT_EQ(director->enemiesCurrentAmount, 0);

    auto& again = Boss<BossHumanFishController>(ItemID::boss_world_1);
    ASSERT_EQ(&again, &fish);
    EXPECT_EQ(again.indexBoss, 0);
    EXPECT_FLOAT_EQ(again.transform().localScale().x, scale);
    EXPECT_FLOAT_EQ(again.health, fullHealth);
    GameEvent::OnEnemyDie.RemoveListener(token);
}

// Below half health the fish calls in three to five runners every ten seconds, 0.2 s apart, each on
// the director's list and counts. A runner is slow only while it runs for the boss: the same pooled
// copy, called up later as a wave's walker, has its template speed again.
TEST_F(BossTest, TheFishCallsInRunnersWithoutChangingTheWalkers) {
    StandingCar();
    auto& fish = Boss<BossHumanFishController>(ItemID::boss_world_1);
    driver.RunSeconds(10.5);
    EXPECT_EQ(director->listEnemy.size(), 1u) << "not above half health";
    // The timer has run past ten seconds: the first frame below half health calls the runners.
    fish.TakeDamage(fish.healthBase * 0.6f);
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(fish.timeSpawnEnemyRunner, 0.f);
    driver.RunSeconds(0.21);
    EXPECT_EQ(director->listEnemy.size(), 2u) << "the first runner after 0.2 s";
    driver.RunSeconds(1.0);
    const size_t runners = director->listEnemy.size() - 1;
    EXPECT_GE(runners, 3u);
    EXPECT_LE(runners, 5u);
    EXPECT_EQ(director->enemiesCurrentAmount, static_cast<int>(1 + runners));
    EXPECT_EQ(director->totalEnemyInLevel, static_cast<int>(1 + runners));
    driver.RunSeconds(8.5);
    EXPECT_EQ(director->listEnemy.size(), 1u + runners) << "the next call is ten seconds off";
    const float templateSpeed = engine::Templates::Get("enemy_1_1").GetComponent<EnemyBase>()->speedBase;
    std::vector<EnemyBase*> called;
    for (size_t i = 1; i < director->listEnemy.size(); ++i) {
        EnemyBase* runner = director->listEnemy[i].get();
        ASSERT_NE(runner, nullptr);
        EXPECT_EQ(runner->id, ItemID::enemy_1_1);
        EXPECT_FLOAT_EQ(runner->speedBase, BossHumanFishController::kRunnerSpeed);
        EXPECT_EQ(runner->target.get(), fish.target.get());
        called.push_back(runner);
    }
    for (EnemyBase* runner : called)
        runner->TakeDamage(runner->healthBase);
    EXPECT_EQ(director->enemiesCurrentAmount, 1);
    EXPECT_EQ(director->totalEnemyInLevel, 1);
    driver.RunSeconds(1.1);
    GlobalData::gameMode = GameMode::Normal;
    director->SpawnOne(ItemID::enemy_1_1, 0);
    EnemyBase* walker = director->listEnemy.back().get();
    EXPECT_NE(std::find(called.begin(), called.end(), walker), called.end()) << "a reused copy";
    EXPECT_FLOAT_EQ(walker->speedBase, templateSpeed);
}

// Resting below a third of its health the screen boss powers up once a life: a fifth of its health
// back and a fifth more damage.
TEST_F(BossTest, TheScreenBossPowersUpOnce) {
    StandingCar();
    auto& tv = Boss<BossTVManController>(ItemID::boss_world_2);
    tv.healthBase = 900.f;
    tv.health = 301.f;
    const float damage = tv.damage;
    tv.ChangeState<FreeState>();
    EXPECT_FALSE(tv.isPowerUp) << "not at a third";
    tv.health = 299.f;
    tv.ChangeState<FreeState>();
    EXPECT_TRUE(tv.isPowerUp);
    EXPECT_FLOAT_EQ(tv.health, 479.f);
    EXPECT_FLOAT_EQ(tv.damage, damage * 1.2f);
    tv.health = 100.f;
    tv.ChangeState<FreeState>();
    EXPECT_FLOAT_EQ(tv.health, 100.f);
    EXPECT_FLOAT_EQ(tv.damage, damage * 1.2f);
    tv.Kill();
    auto& next = Boss<BossTVManController>(ItemID::boss_world_2);
    EXPECT_FALSE(next.isPowerUp) << "a new life may power up again";
}

// Below half health the screen boss sends its sound wave every ten seconds while resting: the wave
// round lasts its attack clip and each "hit" of it sends an ice shot. Its "hit" does nothing at rest.
TEST_F(BossTest, TheScreenBossSendsItsSoundWave) {
    TrainManager& c = StandingCar();
    auto& tv = Boss<BossTVManController>(ItemID::boss_world_2);
    const float full = c.health;
    tv.HandleEvent("hit");
    EXPECT_TRUE(Live<IceBulletController>().empty());
    EXPECT_FLOAT_EQ(c.health, full);
    tv.health = tv.healthBase * 0.45f;
    tv.timeHoiSongAm = 9.9f;
    FramesIn(tv, EnemyState::Free, 60);
    ASSERT_EQ(tv.enemyState, EnemyState::Attack50);
    EXPECT_FLOAT_EQ(tv.timeHoiSongAm, 0.f) << "the next wave is ten seconds off";
    tv.HandleEvent("hit");
    EXPECT_EQ(Live<IceBulletController>().size(), 1u);
    const float round = Clip(tv, AnimID::attack_1, 1.f);
    EXPECT_NEAR((1 + FramesIn(tv, EnemyState::Attack50, 600)) * kFrame, round, 2.f * kFrame);
    EXPECT_EQ(tv.enemyState, EnemyState::Free);
    tv.ChangeState<Attack100HealthState>();
    tv.HandleEvent("hit");
    EXPECT_FLOAT_EQ(c.health, full - tv.damage);
}

// The toilet strikes from its seat on its clip's "hit"; moved to attack below half health it does
// two plain attacks, then leaps aside and burns with both beams for 3 s, and leaps back.
TEST_F(BossTest, TheToiletsLaserRound) {
    TrainManager& c = StandingCar();
    auto& toilet = Boss<BossSkibidiToiletController>(ItemID::boss_toilet);
    const float full = c.health;
    toilet.HandleEvent("hit");
    EXPECT_FLOAT_EQ(c.health, full - toilet.damage);
    EXPECT_NE(c.carState, CarState::Hit) << "the damage only";
    toilet.health = toilet.healthBase * 0.4f;
    for (int plain = 1; plain <= 2; ++plain) {
        toilet.ChangeState<AttackState>();
        EXPECT_EQ(toilet.enemyState, EnemyState::Attack100);
        EXPECT_EQ(toilet.numberAttackNormal, plain);
    }
    toilet.ChangeState<AttackState>();
    ASSERT_EQ(toilet.enemyState, EnemyState::Attack50);
    EXPECT_FALSE(toilet.lazer[0]->activeSelf());
    driver.RunSeconds(1.05);
    EXPECT_EQ(toilet.transform().position(), BossSkibidiToiletController::kLaserSeat);
    EXPECT_TRUE(toilet.lazer[0]->activeSelf());
    EXPECT_TRUE(toilet.lazer[1]->activeSelf());
    driver.RunSeconds(2.0);
    EXPECT_EQ(toilet.enemyState, EnemyState::Free);
    EXPECT_FALSE(toilet.lazer[0]->activeSelf());
    driver.RunSeconds(1.05);
    EXPECT_EQ(toilet.transform().position(), BossSkibidiToiletController::kSeat);

    // A round cut short mid-leap leaves the beams off for good.
    toilet.numberAttackNormal = 2;
    toilet.ChangeState<Attack50HealthState>();
    driver.RunSeconds(0.5);
    toilet.ChangeState<FreeState>();
    driver.RunSeconds(2.0);
    EXPECT_FALSE(toilet.lazer[0]->activeSelf());
    EXPECT_FALSE(toilet.lazer[1]->activeSelf());

    // Nor does a leap outlive the boss's return to its pool: its next life stands where it is put.
    toilet.numberAttackNormal = 2;
    toilet.ChangeState<Attack50HealthState>();
    driver.RunSeconds(0.5);
    toilet.Kill();
    auto& next = Boss<BossSkibidiToiletController>(ItemID::boss_toilet);
    ASSERT_EQ(&next, &toilet);
    const engine::Vector3 placed = next.transform().position();
    driver.RunSeconds(1.5);
    EXPECT_EQ(next.transform().position(), placed);
    EXPECT_FALSE(next.lazer[0]->activeSelf());
    EXPECT_EQ(next.enemyState, EnemyState::Free);
}

// Where the car drives on, a standing boss comes in from wherever it was put, running, and then
// holds its seat beside the car, resting to its idle, whose strikes still reach the car. In the
// arena, with the car standing, it stays on its spot.
TEST_F(BossTest, StationaryBossesKeepPaceWithADrivingCar) {
    TrainManager& c = StandingCar();
    const float carSpeed = 7.5f;
    for (GameMode mode : {GameMode::Normal, GameMode::Endless, GameMode::BossWorld}) {
        GlobalData::gameMode = mode;
        const bool drives = mode != GameMode::BossWorld;
        for (ItemID id : {ItemID::boss_world_1, ItemID::boss_world_2, ItemID::boss_toilet}) {
            SCOPED_TRACE(ToString(id) + (drives ? " driving" : " in the arena"));
            c.transform().SetPosition({-6.f, -12.f, 0.f});
            auto& boss = Boss<EnemyBase>(id);
            const engine::Vector3 start = boss.transform().position();
            // Far behind, as a wave boss is put once the car has driven a while.
            if (drives)
                boss.transform().SetPosition(start + engine::Vector3(60.f, 0.f, 0.f));
            const float health = c.health;
            bool ran = false;
            float worst = 0.f;
            for (int frame = 0; frame < 8 * 60; ++frame) {
                if (drives)
                    c.transform().SetPosition(c.transform().position() -
                                              engine::Vector3(carSpeed * kFrame, 0.f, 0.f));
                driver.StepFrames(1);
                ran = ran || boss.anim->GetAnimID() == AnimID::run;
                if (frame >= 4 * 60) {
                    const engine::Vector3 seat = c.transform().position() + BossPace::kFightingOffset;
                    worst = std::max(worst, (boss.transform().position() - seat).magnitude());
                }
            }
            if (drives) {
                EXPECT_TRUE(ran);
                EXPECT_LE(worst, 0.5f);
                EXPECT_EQ(boss.anim->GetAnimID(), AnimID::idle);
            } else {
                EXPECT_FALSE(ran);
                EXPECT_EQ(boss.transform().position(), start);
            }
            EXPECT_EQ(boss.enemyState, EnemyState::Free);
            // The fish and the toilet strike from their idle; the screen boss only from its rounds.
            if (id != ItemID::boss_world_2) {
                EXPECT_LT(c.health, health);
            }
            boss.Kill();
            driver.StepFrames(1);
        }
    }
}

} // namespace
