#include "enemies/BossFixture.h"

#include "enemies/HealthBarController.h"
#include "enemies/bosses/BossWorldBase.h"

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

#include <gtest/gtest.h>

namespace {

using bosstest::BossTest;

// The world boss's own scene, loaded on a fresh profile.
class WorldBossScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        backend = engine::Backend::Create(engine::BackendKind::None);
        User::Instance().Init();
        GlobalData::gameMode = GameMode::BossWorld;
        engine::SceneManager::LoadScene("BossWorldScene");
        driver.StepFrames(1);
        boss = engine::FindObjectOfType<BossWorldBase>();
    }

    railfort::testing::TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
    BossWorldBase* boss = nullptr;
};

// A scene of the stand-alone world boss's own: the boss and the car it strikes.
engine::SceneRegistration worldBossScene("BossWorldScene", [](engine::Scene&) {
    engine::Templates::Build("ContentPoolable");
    engine::GameObject& boss = engine::Templates::Build("boss_world_3");
    boss.SetActive(true);
});

// No battle brings the stand-alone world boss: asked for one, the boss battle spawns nothing and
// leaves no copy behind.
TEST_F(BossTest, NoBattleBringsTheWorldBoss) {
    StandingCar();
    for (ItemID id : {ItemID::boss_world_3, ItemID::boss_world_4, ItemID::boss_world_5}) {
        GlobalData::bossToFight = id;
        director->SpawnBoss();
        driver.StepFrames(1);
        EXPECT_TRUE(director->listEnemy.empty()) << ToString(id);
        EXPECT_EQ(director->totalEnemyInLevel, 0);
        for (const auto& copy : Talven::GameCore::ILiveContent::all)
            EXPECT_EQ(copy ? copy->GetComponent<BossWorldBase>() : nullptr, nullptr);
    }
}

// In its own scene the world boss stands at its place, idles, and strikes the car in rounds while
// above half its health; below half it stays in its half-health state. Hit is the only way it is
// hurt; at 0 it lies dead where it fell, its object named after its state all along.
TEST_F(WorldBossScene, TheWorldBossFightsOnItsOwn) {
    ASSERT_NE(boss, nullptr);
    User::Instance().Car()->hp = 100000.f;
    User::Instance().Car()->def = 0.f;
    auto* car = dynamic_cast<TrainManager*>(Talven::GameCore::ContentPoolable::Emit(ItemID::car_1));
    ASSERT_NE(car, nullptr);
    driver.StepFrames(1);
    TrainManager& c = *car;
    boss->target = car;
    EXPECT_EQ(boss->transform().position(), BossWorldBase::kStand);
    EXPECT_EQ(boss->gameObject().name(), "BOSS----Spawn");
    EXPECT_FLOAT_EQ(boss->health, boss->healthBase);
    int fights = 0;
    auto token = GameEvent::StartFightingWithBoss.AddListener([&] { ++fights; });
    for (BossState expected : {BossState::Spawn, BossState::Free, BossState::Attack100HP, BossState::Free,
                               BossState::Attack100HP}) {
        EXPECT_EQ(boss->bossState, expected);
        for (int i = 0; i < 600 && boss->bossState == expected; ++i)
            driver.StepFrames(1);
    }
    EXPECT_EQ(fights, 1);
    EXPECT_EQ(boss->gameObject().name(), "BOSS----Free");
    const float full = c.health;
    boss->HandleEvent("attack");
    EXPECT_FLOAT_EQ(c.health, full - boss->damage);

    boss->Hit(boss->healthBase * 0.6f);
    for (int i = 0; i < 300 && boss->bossState != BossState::Attack50HP; ++i)
        driver.StepFrames(1);
    EXPECT_EQ(boss->bossState, BossState::Attack50HP);
    driver.RunSeconds(5.0);
    EXPECT_EQ(boss->bossState, BossState::Attack50HP);

    int deaths = 0;
    auto died = GameEvent::OnEnemyDie.AddListener([&](EnemyBase*) { ++deaths; });
    boss->Hit(boss->healthBase);
    EXPECT_EQ(boss->bossState, BossState::Die);
    EXPECT_FLOAT_EQ(boss->health, 0.f);
    EXPECT_FLOAT_EQ(boss->healthBar->red->transform().localScale().x, 0.f);
    EXPECT_FALSE(boss->healthBar->gameObject().activeSelf());
    boss->Hit(10.f);
    EXPECT_FLOAT_EQ(boss->health, 0.f);
    driver.RunSeconds(2.0);
    EXPECT_TRUE(boss->gameObject().activeSelf());
    EXPECT_EQ(boss->gameObject().name(), "BOSS----Die");
    EXPECT_EQ(deaths, 0);
    GameEvent::StartFightingWithBoss.RemoveListener(token);
    GameEvent::OnEnemyDie.RemoveListener(died);
}

// A player loss makes it cheer; a revive sends it back to rest.
TEST_F(WorldBossScene, TheWorldBossCheersALossAndRestsAtARevive) {
    ASSERT_NE(boss, nullptr);
    GameEvent::OnPlayerLose.Invoke();
    EXPECT_EQ(boss->bossState, BossState::Win);
    GameEvent::OnReviveGame.Invoke();
    EXPECT_EQ(boss->bossState, BossState::Free);
    GameEvent::OnPlayerWin.Invoke();
    EXPECT_EQ(boss->bossState, BossState::Free);
}

} // namespace
