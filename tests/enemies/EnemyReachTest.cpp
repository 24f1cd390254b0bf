#include "battle/GameManager.h"
#include "battle/car/TrainManager.h"
#include "battle/gun/GunItem.h"

#include "enemies/EnemyBase.h"
#include "enemies/states/EnemyStates.h"

#include "framework/GameEvent.h"
#include "framework/GameScene.h"

#include "profile/User.h"

#include "support/TempDataDir.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/runtime/Driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Rider {
    ItemID id;
    float height;
};

// The first battle, headless, driving on auto-play with its gun aboard, the car too tough to fall.
class EnemyReachTest : public ::testing::TestWithParam<Rider> {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 9, 0, 0));
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        backend = engine::Backend::Create(engine::BackendKind::None);
        engine::SceneManager::LoadScene(engine::SceneManager::startScene());
        ASSERT_TRUE(StepUntil(
            [] { return GameManager::HasInstance() && GameManager::Instance()->trainManager; }, 20.0));
        director = GameManager::Instance();
        car = director->trainManager.get();
        User::Instance().Item(ItemID::TutGamePlay) = 1;
        ASSERT_TRUE(StepUntil(
            [&] { return director->gameState == GameState::Playing && car->IsMoving && car->playerGun; },
            10.0));
        director->isAutoPlay = true;
        GameEvent::OnShootingAuto.Invoke();
        car->healthBase = car->health = 1e9f;
    }

    bool StepUntil(const std::function<bool()>& test, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (test())
                return true;
            driver.StepFrames(1);
        }
        return test();
    }

    railfort::testing::TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
    GameManager* director = nullptr;
    TrainManager* car = nullptr;
};

// A rider or thrower that reached the car and keeps pace with it holds its shooting distance off
// the car's tail, in the gun's reach: on auto-play the car's own weapons shoot it down soon.
TEST_P(EnemyReachTest, AShooterAtTheCarIsShotDown) {
    const Rider rider = GetParam();
    // Only this one to aim at.
    for (auto& entry : director->listEnemy)
        if (EnemyBase* other = entry.get(); other && other->enemyState != EnemyState::Die)
            other->TakeDamage(1e7f);
    driver.StepFrames(90);
    director->SpawnOne(rider.id, 0);
    director->totalEnemyInLevel += 1;
    EnemyBase* enemy = director->listEnemy.back().get();
    ASSERT_NE(enemy, nullptr);
    enemy->healthBase = enemy->health = 499.f;
    enemy->transform().SetPosition({car->transform().position().x + 1.f, rider.height, 0.f});
    enemy->ChangeState<AttackState>();
    // Grown fast enough on its chase to keep up with the driving car.
    enemy->SpeedGrowingUp = 5.f;
    const bool down = StepUntil([&] { return enemy->enemyState == EnemyState::Die; }, 15.0);
    EXPECT_TRUE(down) << "at " << enemy->health << " of " << enemy->healthBase << ", "
                      << enemy->transform().position().x - car->transform().position().x << " off the car";
}

INSTANTIATE_TEST_SUITE_P(
    Riders, EnemyReachTest,
    ::testing::Values(Rider{ItemID::enemy_motobike_1, -4.5f}, Rider{ItemID::enemy_motobike_1, -0.5f},
                      Rider{ItemID::enemy_mud_1, -4.5f}, Rider{ItemID::enemy_mud_2, -0.5f},
                      Rider{ItemID::enemy_poison_1, -4.5f}, Rider{ItemID::enemy_poison_5, -0.5f},
                      Rider{ItemID::enemy_fly_far_1, 4.f}, Rider{ItemID::enemy_fly_near_1, 4.f},
                      Rider{ItemID::enemy_fly_near_2, -2.5f}),
    [](const ::testing::TestParamInfo<Rider>& info) {
        return ToString(info.param.id) + (info.param.height < -2.f ? "_low" : "_high");
    });

// A stage boss that has struck the car drops back for its next run instead of staying on top of
// the driving car, where nothing aboard can reach it: on auto-play the car's weapons shoot it down.
class BossReachTest : public EnemyReachTest {};

TEST_P(BossReachTest, ABossDroppingBackAfterItsStrikeIsShotDown) {
    const ItemID id = GetParam().id;
    for (auto& entry : director->listEnemy)
        if (EnemyBase* other = entry.get(); other && other->enemyState != EnemyState::Die)
            other->TakeDamage(1e7f);
    driver.StepFrames(90);
    director->SpawnOne(id, 0);
    director->totalEnemyInLevel += 1;
    EnemyBase* boss = director->listEnemy.back().get();
    ASSERT_NE(boss, nullptr);
    boss->healthBase = boss->health = 499.f;
    boss->transform().SetPosition({car->transform().position().x, boss->transform().position().y, 0.f});
    boss->SpeedGrowingUp = 3.f;
    boss->ChangeState<FollowCarSlowdown>();
    const bool down = StepUntil([&] { return boss->enemyState == EnemyState::Die; }, 30.0);
    EXPECT_TRUE(down) << "at " << boss->health << " of " << boss->healthBase << ", "
                      << boss->transform().position().x - car->transform().position().x << " off the car";
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossReachTest,
                         ::testing::Values(Rider{ItemID::boss_2, 0.f}, Rider{ItemID::boss_train, 0.f},
                                           Rider{ItemID::boss_doorfigure, 0.f},
                                           Rider{ItemID::boss_banban_red, 0.f}, Rider{ItemID::boss_fly, 0.f},
                                           Rider{ItemID::boss_world_dragon_1, 0.f}),
                         [](const ::testing::TestParamInfo<Rider>& info) { return ToString(info.param.id); });

} // namespace
