#include "battle/BulletFixture.h"
#include "battle/bullets/BoomPlane.h"
#include "battle/bullets/BulletEnemy.h"
#include "battle/bullets/BulletEnemyFly.h"
#include "battle/bullets/BulletPlayer.h"
#include "battle/bullets/IceBulletController.h"
#include "battle/bullets/RocketController.h"
#include "battle/car/CameraFollow.h"
#include "battle/heroes/CharacterBase.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using bullettest::BulletTest;

engine::Collider2D& ColliderOf(engine::Component& c) {
    return *c.GetComponent<engine::Collider2D>();
}

// Two player bullets leave a lobbed shot of 15 up in the air; the third brings it down with its
// destroy effect. Each bullet that meets it is spent.
TEST_F(BulletTest, LobbedShotFallsToTheThirdBullet) {
    TrainManager& car = Car();
    auto& glob = Emit<BulletEnemyFly>(ItemID::bullet_enemy_fly,
                                      car.transform().position() + engine::Vector3(8.f, 4.f, 0.f));
    glob.transform().SetParent(&car.transform());
    glob.Moving();
    for (int i = 1; i <= 3; ++i) {
        auto& bullet = Emit<BulletPlayer>(ItemID::bullet_1);
        const auto life = bullet.life();
        glob.OnTriggerEnter2D(ColliderOf(bullet));
        EXPECT_FALSE(life.IsCurrent()) << i;
        EXPECT_EQ(glob.isAlive(), i < 3) << i;
    }
    EXPECT_EQ(LiveCount(ItemID::BulletDestroy), 1);
}

// A lobbed shot that reaches the car hurts it; the player's defeat takes every shot still flying.
TEST_F(BulletTest, LobbedShotHitsTheCarAndEndsWithADefeat) {
    TrainManager& car = Car(300.f);
    auto& glob = Emit<BulletEnemyFly>(ItemID::bullet_enemy_poison,
                                      car.transform().position() + engine::Vector3(6.f, 3.f, 0.f));
    glob.transform().SetParent(&car.transform());
    glob.Moving();
    for (int i = 0; i < 200 && glob.isAlive(); ++i)
        driver.StepFrames(1);
    EXPECT_FALSE(glob.isAlive());
    EXPECT_FLOAT_EQ(car.health, 300.f - 8.f);

    auto& next = Emit<BulletEnemyFly>(ItemID::bullett_mud_poison,
                                      car.transform().position() + engine::Vector3(9.f, 9.f, 0.f));
    GameEvent::OnPlayerLose.Invoke();
    EXPECT_FALSE(next.isAlive());
}

// A straight shot hurts a live car and ends there; a dead car lets it pass untouched.
TEST_F(BulletTest, StraightShotPassesADeadCar) {
    TrainManager& car = Car(300.f);
    for (CarState state : {CarState::Running, CarState::Die}) {
        car.carState = state;
        const float before = car.health;
        auto& shot = Emit<BulletEnemy>(ItemID::bullet_enemy_1, car.transform().position());
        shot.OnTriggerEnter2D(ColliderOf(car));
        const bool dead = state == CarState::Die;
        EXPECT_EQ(shot.isAlive(), dead);
        EXPECT_FLOAT_EQ(car.health, dead ? before : before - shot.bulletCurrentDamage);
        shot.Kill();
    }
}

// Rockets and bombs burst below their mode's floor: a rocket at -6.5 (-12 in the boss mode), a
// bomb at -6 (-13).
TEST_F(BulletTest, FallingShotsBurstBelowTheirModesFloor) {
    struct Case {
        ItemID shot;
        GameMode mode;
        float y;
        bool bursts;
    };
    for (const Case& c : {Case{ItemID::rocket_1, GameMode::Normal, -6.4f, false},
                          Case{ItemID::rocket_1, GameMode::Normal, -6.6f, true},
                          Case{ItemID::rocket_1, GameMode::BossWorld, -11.9f, false},
                          Case{ItemID::rocket_1, GameMode::BossWorld, -12.1f, true},
                          Case{ItemID::boom, GameMode::Normal, -5.9f, false},
                          Case{ItemID::boom, GameMode::Normal, -6.1f, true},
                          Case{ItemID::boom, GameMode::BossWorld, -12.9f, false},
                          Case{ItemID::boom, GameMode::BossWorld, -13.1f, true}}) {
        GlobalData::gameMode = c.mode;
        auto& shot = Emit<BulletBase>(c.shot, {0.f, c.y, 0.f});
        shot.bulletRB->SetGravityScale(0.f);
        const int blasts = LiveCount(ItemID::enemy_hit_bazoka);
        driver.StepFrames(1);
        EXPECT_EQ(!shot.isAlive(), c.bursts) << ToString(c.shot) << " " << c.y;
        EXPECT_EQ(LiveCount(ItemID::enemy_hit_bazoka), blasts + (c.bursts ? 1 : 0));
        shot.bulletRB->SetGravityScale(1.f);
        shot.Kill();
    }
}

// A player bullet is gone once it is more than 20 units right of the game camera.
TEST_F(BulletTest, PlayerBulletEndsPastTheCamerasReach) {
    engine::GameObject* camera = engine::GameObject::Create("GameCamera");
    director->cam = camera->AddComponent<CameraFollow>();
    camera->transform().SetPosition({5.f, 0.f, 0.f});
    for (float x : {24.9f, 25.1f}) {
        auto& bullet = Emit<BulletPlayer>(ItemID::bullet_1, {x, 0.f, 0.f});
        driver.StepFrames(1);
        EXPECT_EQ(bullet.isAlive(), x < 25.f) << x;
        bullet.Kill();
    }
}

// A rocket noses along its flight: launched level, it points down as it falls.
TEST_F(BulletTest, RocketTurnsWithItsFlight) {
    auto& rocket = Emit<RocketController>(ItemID::rocket_1, {0.f, 20.f, 0.f});
    rocket.force = 10.f;
    rocket.AddForce();
    driver.RunSeconds(1.5);
    const engine::Vector2 v = rocket.bulletRB->velocity().normalized();
    const engine::Vector3 right = rocket.transform().right();
    EXPECT_LT(v.y, -0.5f);
    EXPECT_GT(right.x * v.x + right.y * v.y, 0.99f);
}

// The airstrike's bomb flattens an ordinary enemy and takes a tenth of a boss's full health.
TEST_F(BulletTest, BombDamageToBossAndNonBoss) {
    EnemyBase& walker = Target({0.f, 0.f, 0.f}, 3000.f);
    EnemyBase& boss = Target({5.f, 0.f, 0.f}, 3000.f, TypeEnemy::Boss_Normal);
    for (EnemyBase* enemy : {&walker, &boss}) {
        auto& bomb = Emit<BoomPlane>(ItemID::boom, enemy->transform().position());
        enemy->OnTriggerEnter2D(ColliderOf(bomb));
        EXPECT_FALSE(bomb.isAlive());
    }
    EXPECT_EQ(walker.enemyState, EnemyState::Die);
    EXPECT_FLOAT_EQ(boss.health, 2700.f);
}

// The ice shot flies backward, stuns the hero it passes and flies on, growing; it leaves the
// enemy it passes alone.
TEST_F(BulletTest, IceShotStunsTheHeroAndGoesOn) {
    auto* hero = dynamic_cast<CharacterBase*>(Talven::GameCore::ContentPoolable::Emit(ItemID::bot_pistol_1));
    ASSERT_NE(hero, nullptr);
    hero->transform().SetPosition({0.f, 0.f, 0.f});
    EnemyBase& boss = Target({6.f, 0.5f, 0.f});
    auto& ice = Emit<IceBulletController>(ItemID::ice_bullet, {6.f, 0.5f, 0.f});
    ice.AddForce();
    const float scale = ice.transform().localScale().x;
    for (int i = 0; i < 60 && hero->characterState != CharacterState::Stun; ++i)
        driver.StepFrames(1);
    EXPECT_EQ(hero->characterState, CharacterState::Stun);
    EXPECT_TRUE(ice.isAlive());
    EXPECT_LT(ice.bulletRB->velocity().x, 0.f);
    EXPECT_GT(ice.transform().localScale().x, scale);
    EXPECT_FLOAT_EQ(boss.health, 1000.f);
}

// Every projectile ends by a lifetime at the latest, whichever way it flies.
TEST_F(BulletTest, EveryProjectileHasALifetime) {
    for (ItemID id : {ItemID::bullet_1, ItemID::bullet_10, ItemID::bullet_bot_1, ItemID::rocket_1,
                      ItemID::boom, ItemID::ice_bullet, ItemID::bullet_enemy_1, ItemID::bullet_enemy_fly,
                      ItemID::bullet_enemy_poison, ItemID::bullett_mud_poison}) {
        auto* shot = Talven::GameCore::ContentPoolable::Emit(id);
        ASSERT_NE(shot, nullptr) << ToString(id);
        EXPECT_TRUE(shot->autoKill && shot->liveTime > 0.f) << ToString(id);
        EXPECT_NE(shot->GetComponent<engine::Rigidbody2D>(), nullptr) << ToString(id);
        EXPECT_TRUE(ColliderOf(*shot).isTrigger()) << ToString(id);
        shot->Kill();
    }
    // A gun bullet fired backward never passes the camera's reach; its lifetime ends it.
    auto& bullet = Emit<BulletPlayer>(ItemID::bullet_1, {0.f, 50.f, 0.f});
    bullet.transform().SetEulerAngles({0.f, 0.f, 180.f});
    bullet.AddForce();
    const auto life = bullet.life();
    driver.RunSeconds(bullet.liveTime + 0.1);
    EXPECT_FALSE(life.IsCurrent());
}

} // namespace
