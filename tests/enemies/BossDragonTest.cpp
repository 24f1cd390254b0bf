#include "enemies/BossFixture.h"

#include "enemies/bosses/BossDragonController.h"
#include "enemies/states/EnemyStates.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace {

using bosstest::BossTest;
using bosstest::kFrame;

bool Burning(BossDragonController& d) {
    return d.isFireShowing() || d.boxFire->enabled() || d.fireDragon->isEmitting();
}

// Each power-up gives back 5 % of the full health, never above it.
TEST_F(BossTest, TheDragonHealsAtEachPowerUp) {
    StandingCar();
    auto& dragon = Boss<BossDragonController>(ItemID::boss_world_dragon_1);
    struct Case {
        float before, after;
    };
    for (const Case k : {Case{1000.f, 1150.f}, Case{2900.f, 3000.f}, Case{3000.f, 3000.f}}) {
        dragon.healthBase = 3000.f;
        dragon.health = k.before;
        dragon.ChangeState<BossPowerUpState>();
        const int frames = FramesIn(dragon, EnemyState::PowerUp, 600);
        EXPECT_NEAR(frames * kFrame, Clip(dragon, AnimID::powerUp, 1.f), 2.f * kFrame);
        EXPECT_EQ(dragon.enemyState, EnemyState::FollowCar);
        EXPECT_FLOAT_EQ(dragon.health, k.after) << k.before;
        EXPECT_EQ(dragon.fxHealing.get(), nullptr) << "the healing ring is gone";
    }
}

// The boss-mode rounds alternate a bite and a fire breath, the bite first after every enable, with
// their lengths: the bite three strikes of its clip at speed 1.5, the breath its clip, and 2 s more
// for the red dragon's leap. The breath burns at 1.8 s for 1.5 s (the red one's 1.6 s after its
// leap, for 1.3 s).
TEST_F(BossTest, TheDragonAlternatesItsNearAndFarAttacks) {
    StandingCar();
    for (ItemID id : {ItemID::boss_world_dragon_1, ItemID::boss_world_dragon_red}) {
        auto& dragon = Boss<BossDragonController>(id);
        SCOPED_TRACE(ToString(id));
        EXPECT_EQ(dragon.enemyState, EnemyState::Spawn);
        EXPECT_NEAR((1 + FramesIn(dragon, EnemyState::Spawn, 600)) * kFrame, Clip(dragon, AnimID::spawn, 1.f),
                    2.f * kFrame);
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            const bool near = round % 2 == 0;
            EXPECT_EQ(dragon.TypeDragonAttack,
                      near ? TypeDragonAttack::AttackNear : TypeDragonAttack::AttackFar);
            FramesIn(dragon, EnemyState::Free, 600);
            FramesIn(dragon, EnemyState::PowerUp, 600);
            FramesIn(dragon, EnemyState::FollowCar, 1200);
            ASSERT_EQ(dragon.enemyState, near ? EnemyState::Attack50 : EnemyState::Attack100);
            const float length = near
                                     ? 3.f * Clip(dragon, AnimID::attack_1, 1.5f)
                                     : Clip(dragon, AnimID::attack_2, 1.f) + (dragon.isDragonRed ? 2.f : 0.f);
            int frames = 0;
            int fireFrom = 0;
            int fireFrames = 0;
            while (dragon.enemyState == (near ? EnemyState::Attack50 : EnemyState::Attack100) &&
                   frames < 900) {
                driver.StepFrames(1);
                ++frames;
                if (dragon.isFireShowing()) {
                    fireFrom = fireFrom ? fireFrom : frames;
                    ++fireFrames;
                }
            }
            EXPECT_NEAR(frames * kFrame, length, 2.f * kFrame);
            if (near) {
                EXPECT_EQ(fireFrames, 0) << "the bite breathes no fire";
            } else if (!dragon.isDragonRed) {
                EXPECT_NEAR(fireFrom * kFrame, 1.8f, 2.f * kFrame);
                EXPECT_NEAR(fireFrames * kFrame, 1.5f, 2.f * kFrame);
            } else {
                EXPECT_NEAR(fireFrom * kFrame, 2.f + 1.6f, 2.f * kFrame);
                EXPECT_NEAR(fireFrames * kFrame, 1.3f, 2.f * kFrame);
            }
            EXPECT_FALSE(Burning(dragon));
            ASSERT_EQ(dragon.enemyState, EnemyState::LeaveTheCar);
            FramesIn(dragon, EnemyState::LeaveTheCar, 1200);
            ASSERT_EQ(dragon.enemyState, EnemyState::Free);
        }
        dragon.Kill();
        auto& again = Boss<BossDragonController>(id);
        EXPECT_EQ(again.TypeDragonAttack, TypeDragonAttack::AttackNear);
        again.Kill();
        driver.StepFrames(1);
    }
}

// The bite strikes the car on its events with the bite's flash; nothing the figure does during a
// power-up hurts the car.
TEST_F(BossTest, TheDragonBitesButNotWhilePoweringUp) {
    TrainManager& c = StandingCar();
    auto& dragon = Boss<BossDragonController>(ItemID::boss_world_dragon_blue);
    const float full = c.health;
    dragon.ChangeState<BossPowerUpState>();
    for (const char* event : {"attack", "attack_tracking", "hit"})
        dragon.HandleEvent(event);
    EXPECT_FLOAT_EQ(c.health, full);
    dragon.ChangeState<Attack50HealthState>();
    dragon.HandleEvent("hit");
    EXPECT_FLOAT_EQ(c.health, full - dragon.damage);
    EXPECT_EQ(c.carState, CarState::Hit);
}

// A dragon shot down mid-breath takes its fire with it, in the waves and in boss mode; a breath
// still pending when the far attack ends never shows.
TEST_F(BossTest, ADeadOrRetreatingDragonBreathesNoFire) {
    TrainManager& c = StandingCar();
    auto& dragon = Boss<BossDragonController>(ItemID::boss_world_dragon_1);
    dragon.ChangeState<Attack100HealthState>();
    driver.RunSeconds(2.0);
    ASSERT_TRUE(dragon.isFireShowing());
    EXPECT_TRUE(dragon.boxFire->enabled());
    EXPECT_TRUE(dragon.fireDragon->isEmitting());
    const int bossKills = User::Instance().Item(ItemID::KillBoss3Times);
    const int kills = Kills();
    dragon.TakeDamage(dragon.health);
    EXPECT_FALSE(Burning(dragon));
    EXPECT_EQ(User::Instance().Item(ItemID::KillBoss3Times), bossKills + 1);
    EXPECT_EQ(Kills(), kills + 6);
    driver.RunSeconds(0.5);
    EXPECT_FALSE(Burning(dragon));
    driver.RunSeconds(1.0);
    EXPECT_FALSE(dragon.gameObject().activeSelf());

    auto& retreating = Boss<BossDragonController>(ItemID::boss_world_dragon_1);
    retreating.ChangeState<Attack100HealthState>();
    driver.RunSeconds(1.0);
    retreating.ChangeState<LeaveTheCarState>();
    driver.RunSeconds(3.0);
    EXPECT_FALSE(Burning(retreating));
    retreating.Kill();

    // The waves' flying breath.
    GlobalData::gameMode = GameMode::Normal;
    auto& flyer = Boss<BossDragonController>(ItemID::boss_world_dragon_1);
    flyer.transform().SetPosition(c.transform().position() + engine::Vector3(5.f, 1.f, 0.f));
    flyer.ChangeState<AttackState>();
    driver.RunSeconds(1.8);
    ASSERT_TRUE(flyer.isFireShowing());
    flyer.TakeDamage(flyer.health);
    EXPECT_FALSE(Burning(flyer));
    driver.RunSeconds(1.5);
    EXPECT_FALSE(Burning(flyer));
}

} // namespace
