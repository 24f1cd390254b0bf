#include "enemies/BossFixture.h"

#include "enemies/bosses/BossDoorFireBall.h"
#include "enemies/bosses/BossNormalController.h"
#include "enemies/bosses/BossStats.h"
#include "enemies/states/EnemyStates.h"

#include "battle/states/CarRunningState.h"

#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using bosstest::BossTest;
using bosstest::kFrame;

// In boss mode the normal boss is three times as strong as its stats row and walks slower; in the
// waves it has the row's values and chases at its campaign speed.
TEST_F(BossTest, TheBossModeTriplesTheNormalBoss) {
    StandingCar();
    const EnemyStats& row = *BossStats::Get().Row(GlobalData::levelToPlay);
    auto& boss = Boss<BossNormalController>(ItemID::boss_2);
    EXPECT_FLOAT_EQ(boss.healthBase, 3.f * row.hp);
    EXPECT_FLOAT_EQ(boss.health, 3.f * row.hp);
    EXPECT_FLOAT_EQ(boss.damage, 3.f * row.atk);
    EXPECT_FLOAT_EQ(boss.speedBase, BossNormalController::kBossModeSpeed);
    EXPECT_EQ(boss.enemyState, EnemyState::Free);
    EXPECT_EQ(boss.transform().position(), engine::Vector3(17.f, -10.f, 0.f));
    boss.Kill();

    GlobalData::gameMode = GameMode::Normal;
    auto& wave = Boss<BossNormalController>(ItemID::boss_2);
    EXPECT_FLOAT_EQ(wave.healthBase, row.hp);
    EXPECT_FLOAT_EQ(wave.damage, row.atk);
    EXPECT_FLOAT_EQ(wave.speedBase, BossNormalController::kCampaignSpeed);
    EXPECT_EQ(wave.enemyState, EnemyState::FollowCar);
}

// The boss-mode round, state by state with its length: a rest of 1.5 to 2.5 s, the power-up clip,
// the walk to the car, three strikes' worth of the attack clip at speed 1.5, the walk home. Every
// round is the near attack, and its strikes reach the car.
TEST_F(BossTest, TheNormalBossFightsInRounds) {
    TrainManager& c = StandingCar();
    for (ItemID id : {ItemID::boss_2, ItemID::boss_train, ItemID::boss_banban_red}) {
        auto& boss = Boss<BossNormalController>(id);
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(ToString(id) + " round " + std::to_string(round));
            ASSERT_EQ(boss.enemyState, EnemyState::Free);
            const float rest = boss.timeFree;
            EXPECT_GE(rest, 1.5f);
            EXPECT_LE(rest, 2.5f);
            EXPECT_NEAR(FramesIn(boss, EnemyState::Free, 600) * kFrame, rest, 2.f * kFrame);
            ASSERT_EQ(boss.enemyState, EnemyState::PowerUp);
            EXPECT_NEAR(FramesIn(boss, EnemyState::PowerUp, 600) * kFrame, Clip(boss, AnimID::powerUp, 1.f),
                        2.f * kFrame);
            ASSERT_EQ(boss.enemyState, EnemyState::FollowCar);
            FramesIn(boss, EnemyState::FollowCar, 1200);
            ASSERT_EQ(boss.enemyState, EnemyState::Attack50);
            EXPECT_LE((boss.transform().position() - c.transform().position()).magnitude(),
                      boss.distanceAttackNearModeBoss + 0.5f);
            const float before = c.health;
            EXPECT_NEAR(FramesIn(boss, EnemyState::Attack50, 600) * kFrame,
                        3.f * Clip(boss, AnimID::attack_1, 1.5f), 2.f * kFrame);
            EXPECT_LT(c.health, before) << "the strikes reach the car";
            ASSERT_EQ(boss.enemyState, EnemyState::LeaveTheCar);
            FramesIn(boss, EnemyState::LeaveTheCar, 1200);
            EXPECT_LE((boss.transform().position() - boss.startPos).magnitude(), 0.5f);
        }
        boss.Kill();
        driver.StepFrames(1);
    }
}

// The turning kinds face the car whenever they rest and turn their backs when they walk home; the
// others never turn.
TEST_F(BossTest, TheBlueAndBanBanBossesTurnToTheCar) {
    StandingCar();
    auto& blue = Boss<BossNormalController>(ItemID::boss_2);
    EXPECT_GT(blue.transform().localScale().x, 0.f);
    FramesIn(blue, EnemyState::Free, 600);
    FramesIn(blue, EnemyState::PowerUp, 600);
    FramesIn(blue, EnemyState::FollowCar, 1200);
    FramesIn(blue, EnemyState::Attack50, 600);
    EXPECT_LT(blue.transform().localScale().x, 0.f) << "walking home";
    FramesIn(blue, EnemyState::LeaveTheCar, 1200);
    EXPECT_GT(blue.transform().localScale().x, 0.f) << "resting again";
    // A reused copy starts from the template's facing.
    blue.Kill();
    auto& again = Boss<BossNormalController>(ItemID::boss_2);
    EXPECT_GT(again.transform().localScale().x, 0.f);
}

// The train drops its mini trains 3 s into a slowed follow after its second attack, once per
// slowed follow; a slowed follow cut short keeps the count, so the next one still drops. Each mini
// train joins the director's list and both counts, and its death takes it off them again.
TEST_F(BossTest, TheTrainDropsMiniTrainsThatCountForTheLevel) {
    GlobalData::gameMode = GameMode::Normal;
    TrainManager& c = StandingCar();
    auto& train = Boss<BossNormalController>(ItemID::boss_train);
    const engine::Vector3 carAt = c.transform().position();
    const engine::Vector3 near = carAt + engine::Vector3(4.f, 2.f, 0.f);
    struct Case {
        int attacks;
        int dropped;
    };
    for (const Case k : {Case{1, 0}, Case{2, 2}, Case{3, 2}}) {
        SCOPED_TRACE(k.attacks);
        const int alive = director->enemiesCurrentAmount;
        const int left = director->totalEnemyInLevel;
        const size_t listed = director->listEnemy.size();
        train.transform().SetPosition(near);
        train.numberSkillUse = k.attacks;
        train.ChangeState<FollowCarSlowdown>();
        int dropAt = 0;
        for (int frame = 1; frame <= 240 && !dropAt; ++frame) {
            // The car and the train hold their places: a struck car would drive off.
            c.transform().SetPosition(carAt);
            train.transform().SetPosition(near);
            driver.StepFrames(1);
            if (director->enemiesCurrentAmount != alive)
                dropAt = frame;
        }
        if (k.dropped)
            EXPECT_NEAR(dropAt * kFrame, BossNormalController::kMiniTrainAfter, 1.5f * kFrame);
        else
            EXPECT_EQ(dropAt, 0);
        EXPECT_EQ(director->enemiesCurrentAmount, alive + k.dropped);
        EXPECT_EQ(director->totalEnemyInLevel, left + k.dropped);
        ASSERT_EQ(director->listEnemy.size(), listed + static_cast<size_t>(k.dropped));
        EXPECT_EQ(train.numberSkillUse, k.dropped ? 0 : k.attacks);
        std::vector<EnemyBase*> minis;
        for (size_t i = listed; i < director->listEnemy.size(); ++i)
            minis.push_back(director->listEnemy[i].get());
        for (EnemyBase* mini : minis) {
            ASSERT_NE(mini, nullptr);
            EXPECT_EQ(mini->id, ItemID::enemy_mini_train);
            EXPECT_EQ(mini->target.get(), &c);
            EXPECT_FLOAT_EQ(mini->transform().localScale().x, 0.4f);
            EXPECT_EQ(mini->enemyState, EnemyState::FollowCar);
        }
        if (k.dropped) {
            // Once per slowed follow, however long it lasts.
            train.numberSkillUse = 2;
            for (int frame = 0; frame < 200; ++frame) {
                c.transform().SetPosition(carAt);
                train.transform().SetPosition(near);
                driver.StepFrames(1);
            }
            EXPECT_EQ(director->listEnemy.size(), listed + static_cast<size_t>(k.dropped));
        }
        for (EnemyBase* mini : minis)
            mini->TakeDamage(mini->healthBase);
        EXPECT_EQ(director->enemiesCurrentAmount, alive);
        EXPECT_EQ(director->totalEnemyInLevel, left);
        driver.RunSeconds(1.2);
        for (EnemyBase* mini : minis)
            EXPECT_FLOAT_EQ(mini->transform().localScale().x, 1.f) << "the pooled copy is whole again";
        train.ChangeState<FollowCar>();
    }
    // An attack of the train counts toward its next drop.
    train.numberSkillUse = 0;
    train.transform().SetPosition(near);
    train.ChangeState<AttackState>();
    FramesIn(train, EnemyState::Attack, 600);
    EXPECT_EQ(train.numberSkillUse, 1);
}

// The door and the flyer throw fireballs on their clip's events instead of striking. A ball bursts
// on the car with the boss's damage and flies on through anything else.
TEST_F(BossTest, FireballsBurstOnTheCarOnly) {
    TrainManager& c = StandingCar();
    auto& door = Boss<BossNormalController>(ItemID::boss_doorfigure);
    const float full = c.health;
    door.HandleEvent("attack");
    EXPECT_EQ(Live<BossDoorFireBall>().size(), 0u) << "'attack' throws nothing";
    door.HandleEvent("hit");
    auto balls = Live<BossDoorFireBall>();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_FLOAT_EQ(balls[0]->damage, door.damage);
    EXPECT_FLOAT_EQ(c.health, full) << "no strike of its own";

    // It leaves through the door's own body and flies on to the car.
    BossDoorFireBall& ball = *balls[0];
    driver.StepFrames(3);
    EXPECT_TRUE(ball.isAlive());
    for (int i = 0; i < 120 && ball.isAlive(); ++i)
        driver.StepFrames(1);
    EXPECT_FALSE(ball.isAlive());
    EXPECT_FLOAT_EQ(c.health, full - door.damage);
    EXPECT_EQ(c.carState, CarState::Hit);
}

} // namespace
