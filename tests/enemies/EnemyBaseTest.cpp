#include "battle/CarFixture.h"

#include "enemies/EnemyBasicController.h"
#include "enemies/EnemyStats.h"
#include "enemies/HealthBarController.h"

#include "battle/states/CarHitState.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using cartest::CarTest;

constexpr std::array kKillCounters = {ItemID::Kill100Zombies,  ItemID::Kill400Zombies,
                                      ItemID::Kill1000Zombies, ItemID::Kill1500Zombies,
                                      ItemID::Kill3000Zombies, ItemID::Kill5000Zombies};

class EnemyTest : public CarTest {
protected:
    // A walker from its template, spawned as the director spawns it, its first frame run.
    EnemyBasicController& Walker(engine::Vector3 at, TrainManager* target) {
        auto* enemy =
            dynamic_cast<EnemyBasicController*>(Talven::GameCore::ContentPoolable::Emit(ItemID::enemy_1_1));
        EXPECT_NE(enemy, nullptr);
        enemy->transform().SetPosition(at);
        enemy->target = target;
        director->listEnemy.push_back(enemy);
        driver.StepFrames(1);
        return *enemy;
    }
};

// Two killing hits in one frame: one death, one announcement, each kill counter up by one, and the
// dead enemy takes no more hits (its health is parked high, its collider off).
TEST_F(EnemyTest, TwoKillingHitsGiveOneDeath) {
    EnemyBasicController& enemy = Walker({20.f, 0.f, 0.f}, nullptr);
    int deaths = 0;
    auto token = GameEvent::OnEnemyDie.AddListener([&](EnemyBase* e) { deaths += e == &enemy ? 1 : 0; });
    std::array<int, kKillCounters.size()> before{};
    for (size_t i = 0; i < kKillCounters.size(); ++i)
        before[i] = User::Instance().Item(kKillCounters[i]);

    enemy.TakeDamage(enemy.healthBase);
    enemy.TakeDamage(enemy.healthBase);
    driver.StepFrames(1);

    EXPECT_EQ(enemy.enemyState, EnemyState::Die);
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(enemy.health, 10000.f);
    EXPECT_FALSE(enemy.capsuleCollider2D->enabled());
    for (size_t i = 0; i < kKillCounters.size(); ++i)
        EXPECT_EQ(User::Instance().Item(kKillCounters[i]), before[i] + 1)
            << static_cast<int>(kKillCounters[i]);
    // The linger ends in the pool.
    driver.RunSeconds(1.1);
    EXPECT_FALSE(enemy.gameObject().activeSelf());
    GameEvent::OnEnemyDie.RemoveListener(token);
}

// The walker rises, chases until it stands within its attack distance of the car, strikes through
// its clip's "attack" event, and runs again once the car is five units beyond that distance.
TEST_F(EnemyTest, ChasesAttacksAndChasesAgain) {
    TrainManager& c = Car(300.f);
    c.IsMoving = false;
    const engine::Vector3 carAt = c.transform().position();
    EnemyBasicController& enemy = Walker(carAt + engine::Vector3(14.f, 0.f, 0.f), &c);
    EXPECT_EQ(enemy.enemyState, EnemyState::Spawn);
    driver.RunSeconds(1.0);
    EXPECT_EQ(enemy.enemyState, EnemyState::FollowCar);
    for (int i = 0; i < 600 && enemy.enemyState == EnemyState::FollowCar; ++i) {
        c.transform().SetPosition(carAt);
        driver.StepFrames(1);
    }
    ASSERT_EQ(enemy.enemyState, EnemyState::Attack);
    EXPECT_LE((enemy.transform().position() - carAt).magnitude(), enemy.distanceAttack + 0.5f);

    const float full = c.health;
    for (int i = 0; i < 120; ++i) {
        c.transform().SetPosition(carAt);
        driver.StepFrames(1);
    }
    EXPECT_LT(c.health, full) << "the clip's attack event reaches the car";

    // Just inside the return distance it keeps attacking; at it, it chases.
    const float gap = (enemy.transform().position() - carAt).x;
    c.transform().SetPosition(carAt - engine::Vector3(enemy.distanceAttack + 4.5f - gap, 0.f, 0.f));
    driver.StepFrames(1);
    EXPECT_EQ(enemy.enemyState, EnemyState::Attack);
    c.transform().SetPosition(carAt - engine::Vector3(enemy.distanceAttack + 5.5f - gap, 0.f, 0.f));
    driver.StepFrames(1);
    EXPECT_EQ(enemy.enemyState, EnemyState::FollowCar);
}

// Once the player has won, enemies are inert: no event of theirs strikes the car, and the pooled
// copy comes back whole at its next spawn.
TEST_F(EnemyTest, AWonBattleLeavesEnemiesInert) {
    TrainManager& c = Car(300.f);
    EnemyBasicController& enemy = Walker(c.transform().position() + engine::Vector3(2.f, 0.f, 0.f), &c);
    GameEvent::OnPlayerWin.Invoke();
    const float full = c.health;
    enemy.HandleEvent("attack");
    driver.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(c.health, full);
    EXPECT_TRUE(enemy.isInert());

    enemy.Kill();
    EnemyBasicController& again = Walker({30.f, 0.f, 0.f}, &c);
    EXPECT_EQ(&again, &enemy);
    EXPECT_FALSE(again.isInert());
    EXPECT_EQ(again.enemyState, EnemyState::Spawn);
}

// Each life starts from the template: speed and growth reset, full health, bar hidden; in the
// collection mode the bar faces the mirrored way in every life, not every other one.
TEST_F(EnemyTest, EveryLifeStartsAfresh) {
    GlobalData::gameMode = GameMode::CollectFuel;
    // The collection clock would end the battle at once.
    director->timeInGame = 1000.f;
    EnemyBasicController& enemy = Walker({20.f, 0.f, 0.f}, nullptr);
    for (int life = 0; life < 3; ++life) {
        EXPECT_FLOAT_EQ(enemy.health, enemy.healthBase);
        EXPECT_FLOAT_EQ(enemy.SpeedGrowingUp, 0.f);
        enemy.speed = 99.f;
        enemy.SpeedGrowingUp = 5.f;
        enemy.TakeDamage(1.f);
        EXPECT_LT(enemy.healthBar->transform().localScale().x, 0.f) << "life " << life;
        enemy.Kill();
        EnemyBasicController& next = Walker({20.f, 0.f, 0.f}, nullptr);
        ASSERT_EQ(&next, &enemy);
        EXPECT_FALSE(enemy.healthBar->gameObject().activeSelf());
    }
    GlobalData::gameMode = GameMode::Normal;
}

// Lower enemies draw in front: the order is the integer part of -20 - y.
TEST_F(EnemyTest, SortingOrderFollowsHeight) {
    EnemyBasicController& enemy = Walker({20.f, -10.f, 0.f}, nullptr);
    for (auto [y, order] : {std::pair{-10.f, -10}, {5.f, -25}, {-2.5f, -17}}) {
        enemy.transform().SetPosition({20.f, y, 0.f});
        driver.StepFrames(1);
        EXPECT_EQ(enemy.meshRenderer->sortingOrder(), order) << y;
    }
}

TEST(EnemyStatsTest, RowsFollowRowZeroInSinglePrecision) {
    auto a = EnemyStatsData::Generate({100.f, 10.f}, 30);
    const float hp[] = {100, 104, 109, 114, 119, 127};
    for (size_t i = 0; i < std::size(hp); ++i) {
        EXPECT_FLOAT_EQ(a[i].hp, hp[i]) << i;
        EXPECT_FLOAT_EQ(a[i].atk, 10.f) << i;
    }
    EXPECT_FLOAT_EQ(a[10].hp, 214.f);
    auto b = EnemyStatsData::Generate({1000.f, 50.f}, 30);
    EXPECT_FLOAT_EQ(b[1].hp, 1050.f);
    EXPECT_FLOAT_EQ(b[1].atk, 52.f);
    EXPECT_FLOAT_EQ(b[2].hp, 1102.f);
    EXPECT_FLOAT_EQ(b[2].atk, 55.f);
    EXPECT_FLOAT_EQ(b[3].hp, 1157.f);
    EXPECT_FLOAT_EQ(b[3].atk, 58.f);
    EXPECT_FLOAT_EQ(b[29].hp, 2699.f);
    EXPECT_FLOAT_EQ(b[29].atk, 234.f);
}

// The row is the level's up to row 29, and never past the table's last row.
TEST(EnemyStatsTest, RowIsClampedToTheTable) {
    EnemyStatsData full{EnemyStatsData::Generate({100.f, 10.f}, 40)};
    EXPECT_EQ(full.Row(7), &full.enemyStatsNormal[7]);
    EXPECT_EQ(full.Row(35), &full.enemyStatsNormal[29]);
    EnemyStatsData shortTable{EnemyStatsData::Generate({100.f, 10.f}, 20)};
    EXPECT_EQ(shortTable.Row(25), &shortTable.enemyStatsNormal[19]);
    EXPECT_EQ(EnemyStatsData{}.Row(0), nullptr);
    // The shipped table is the generator's.
    const auto& shipped = EnemyStatsData::Get().enemyStatsNormal;
    ASSERT_GE(shipped.size(), 30u);
    auto expected = EnemyStatsData::Generate(shipped[0], shipped.size());
    for (size_t i = 0; i < shipped.size(); ++i)
        EXPECT_FLOAT_EQ(shipped[i].hp, expected[i].hp) << i;
}

// Endless waves raise the row's health by 10 % a wave up to the eleventh, 30 % after, and the damage by
// 10 % a wave; the next life starts again from the row.
TEST_F(EnemyTest, EndlessWavesGrowTheEnemy) {
    GlobalData::gameMode = GameMode::Endless;
    TrainManager& c = Car(300.f);
    struct Case {
        int wave;
        double hp, atk;
    };
    for (const Case k : {Case{0, 1.0, 1.0}, Case{3, std::pow(1.1, 3), std::pow(1.1, 3)},
                         Case{12, std::pow(1.1, 11) * std::pow(1.3, 2), std::pow(1.1, 12)}}) {
        director->SpawnOne(ItemID::enemy_1_1, k.wave);
        EnemyBase* e = director->listEnemy.back().get();
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->healthBase, 100.0 * k.hp, 0.01) << k.wave;
        EXPECT_FLOAT_EQ(e->health, e->healthBase) << k.wave;
        EXPECT_NEAR(e->damage, 10.0 * k.atk, 0.001) << k.wave;
        EXPECT_EQ(e->target.get(), &c);
        e->Kill();
        driver.StepFrames(1);
    }
    GlobalData::gameMode = GameMode::Normal;
}

} // namespace
