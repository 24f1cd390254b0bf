#include "../CarFixture.h"

#include "battle/allies/lasers/LightFlicker.h"
#include "battle/allies/lasers/Zolt_DemoLasers.h"
#include "battle/allies/lasers/Zolt_LaserDemo.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Light2D.h"

#include <set>

using namespace cartest;

namespace {

class LaserTest : public CarTest {
protected:
    // A beam from the template, at `from`, looking along +x.
    Zolt_LaserDemo& Beam(const char* name, bool witch, engine::Vector3 from) {
        engine::GameObject& go = engine::Templates::Build(name);
        go.transform().SetPosition(from);
        go.transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::right()));
        auto* laser = go.GetComponent<Zolt_LaserDemo>();
        laser->isWitch = witch;
        return *laser;
    }

    // A box collider at x on a layer with a tag; an enemy when asked.
    engine::GameObject& Box(float x, const char* layer, const char* tag, bool enemy = false) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->setTag(tag);
        go->setLayer(engine::LayerMask::NameToLayer(layer) < 0 ? 0 : engine::LayerMask::NameToLayer(layer));
        go->transform().SetPosition({x, 5.f, 0.f});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetIsTrigger(true);
        box->SetSize({1.f, 4.f});
        if (enemy) {
            auto* e = go->AddComponent<EnemyBase>();
            e->enemyState = EnemyState::FollowCar;
        }
        return *go;
    }

    static EnemyBase& Fresh(engine::GameObject& go) {
        auto* e = go.GetComponent<EnemyBase>();
        e->healthBase = e->health = 10000.f;
        return *e;
    }
};

} // namespace

// A witch's beam goes through anything on the layer "Car" (and the crew and the player's shots
// beside it) and ends at the first collider on any other layer, which burns only when tagged
// "Enemy". Its damage is a rate: 120 a second, the same
// at 30 and at 60 frames a second; two beams on one enemy burn it twice as fast.
TEST_F(LaserTest, AWitchBeamPassesTheCarAndBurnsTheFirstEnemy) {
    TrainManager& t = Car();
    t.transform().SetPosition({4.f, 3.f, 0.f});
    Box(6.f, "Character", "Bot");
    Box(8.f, "Bullet", "Bullet");
    EnemyBase& near = Fresh(Box(10.f, "Enemy", "Enemy", true));
    EnemyBase& far = Fresh(Box(14.f, "Enemy", "Enemy", true));
    Zolt_LaserDemo& beam = Beam("Laser/WitchBeam", true, {0.f, 5.f, 0.f});
    driver.StepFrames(1);
    EXPECT_EQ(beam.layerMask & engine::LayerMask::GetMask({"Car", "Character", "Bullet"}), 0);
    EXPECT_NE(beam.layerMask & engine::LayerMask::GetMask({"Enemy", "Default"}), 0);
    driver.RunSeconds(1.0);
    EXPECT_TRUE(beam.hitting());
    EXPECT_NEAR(beam.end().x, 9.5f, 1e-3f) << "ends at the near enemy, through the car, crew and shots";
    EXPECT_NEAR(near.healthBase - near.health, 120.f, 2.5f);
    EXPECT_FLOAT_EQ(far.health, far.healthBase);
    EXPECT_FLOAT_EQ(t.health, t.healthBase);

    engine::Driver slow(1.0 / 30.0);
    const float before = near.health;
    slow.RunSeconds(1.0);
    EXPECT_NEAR(before - near.health, 120.f, 4.5f) << "the frame rate does not change the damage";

    Zolt_LaserDemo& second = Beam("Laser/WitchBeam", true, {0.f, 5.5f, 0.f});
    (void)second;
    driver.StepFrames(1);
    const float pair = near.health;
    driver.RunSeconds(1.0);
    EXPECT_NEAR(pair - near.health, 240.f, 5.f);

    engine::GameObject& wall = Box(7.f, "Default", "Untagged");
    driver.StepFrames(1);
    const float walled = near.health;
    driver.RunSeconds(0.5);
    EXPECT_NEAR(beam.end().x, 6.5f, 1e-3f) << "stops at the first collider of another layer";
    EXPECT_FLOAT_EQ(near.health, walled) << "which burns nothing: it is no enemy";
    engine::Destroy(&wall);
    driver.StepFrames(1);
    near.enemyState = EnemyState::Die;
    far.enemyState = EnemyState::Die;
}

// A boss's beam goes through the layer "Enemy" (and the enemies' shots) and burns the car when the first
// collider it meets is tagged "Player": 180 a second, through the car's defence. With nothing in reach it is
// drawn at full length and burns nothing.
TEST_F(LaserTest, ABossBeamPassesEnemiesAndBurnsTheCar) {
    TrainManager& t = Car(1000.f, 50.f);
    t.transform().SetPosition({12.f, 3.f, 0.f});
    Box(6.f, "Enemy", "Enemy", true);
    Box(4.f, "EnemyBullet", "Untagged");
    Zolt_LaserDemo& beam = Beam("Laser/BossBeam", false, {0.f, 5.f, 0.f});
    driver.StepFrames(1);
    EXPECT_EQ(beam.layerMask, ~engine::LayerMask::GetMask({"Enemy", "EnemyBullet"}));
    driver.RunSeconds(1.0);
    EXPECT_NEAR(beam.end().x, 12.f - 5.2f, 1e-3f);
    EXPECT_NEAR(t.healthBase - t.health, 0.5f * 180.f, 2.f);

    beam.transform().SetRotation(engine::Quaternion::LookRotation(engine::Vector3::left()));
    const float health = t.health;
    driver.RunSeconds(0.5);
    EXPECT_FALSE(beam.hitting());
    EXPECT_NEAR(beam.end().x, -beam.MaxLength, 1e-3f);
    EXPECT_FLOAT_EQ(t.health, health);
}

// Beams aim 2 above a boss and 0.8 above any other enemy; a boss's beam 2 above the car.
TEST(LaserAim, AimHeights) {
    EnemyBase basic;
    EnemyBase boss;
    boss.typeEnemy = TypeEnemy::Boss_Normal;
    EnemyBase world;
    world.typeEnemy = TypeEnemy::Boss_World;
    EXPECT_FLOAT_EQ(Zolt_DemoLasers::AimHeight(true, &basic), 0.8f);
    EXPECT_FLOAT_EQ(Zolt_DemoLasers::AimHeight(true, &boss), 2.f);
    EXPECT_FLOAT_EQ(Zolt_DemoLasers::AimHeight(true, &world), 2.f);
    EXPECT_FLOAT_EQ(Zolt_DemoLasers::AimHeight(false, nullptr), 2.f);
}

// The flicker keeps the light between its set-up brightness less the flicker and the set-up
// brightness, never still; switched off, the light stays as it is.
TEST(LightFlickerTest, WaversWithinItsBand) {
    engine::Debug::SetEcho(false);
    auto backend = engine::Backend::Create(engine::BackendKind::None);
    engine::SceneManager::ActiveOrDefault();
    engine::GameObject* go = engine::GameObject::Create("Glow");
    auto* light = go->AddComponent<engine::Light2D>();
    light->SetIntensity(2.f);
    auto* flicker = go->AddComponent<LightFlicker>();
    flicker->flickerIntensity = 0.5f;
    engine::Driver driver;
    std::set<float> seen;
    for (int i = 0; i < 120; ++i) {
        driver.StepFrames(1);
        EXPECT_GE(light->intensity(), 1.5f);
        EXPECT_LE(light->intensity(), 2.f);
        seen.insert(light->intensity());
    }
    EXPECT_GT(seen.size(), 10u);
    EXPECT_FLOAT_EQ(flicker->baseIntensity, 2.f);
    flicker->flicker = false;
    const float held = light->intensity();
    driver.StepFrames(10);
    EXPECT_FLOAT_EQ(light->intensity(), held);
}
