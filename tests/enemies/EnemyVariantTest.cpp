#include "battle/CarFixture.h"

#include "enemies/EnemyBasicController.h"
#include "enemies/EnemyBombController.h"
#include "enemies/EnemyFlyController.h"
#include "enemies/EnemyFlyNearController.h"
#include "enemies/EnemyMotobikeController.h"
#include "enemies/states/EnemyStates.h"

#include "battle/boosters/NameBooster.h"
#include "battle/bullets/BulletEnemy.h"

#include "battle/states/CarRunningState.h"
#include "framework/content/ILiveContent.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using cartest::CarTest;

constexpr std::array kKillCounters = {ItemID::Kill100Zombies,  ItemID::Kill400Zombies,
                                      ItemID::Kill1000Zombies, ItemID::Kill1500Zombies,
                                      ItemID::Kill3000Zombies, ItemID::Kill5000Zombies};
constexpr float kFrame = 1.f / 60.f;

class EnemyVariantTest : public CarTest {
protected:
    // An enemy from its template, spawned as the director spawns it, its first frame run.
    EnemyBase& Spawn(ItemID id, engine::Vector3 at, TrainManager* target) {
        auto* enemy = dynamic_cast<EnemyBase*>(Talven::GameCore::ContentPoolable::Emit(id));
        EXPECT_NE(enemy, nullptr) << static_cast<int>(id);
        enemy->transform().SetPosition(at);
        enemy->target = target;
        director->listEnemy.push_back(enemy);
        driver.StepFrames(1);
        return *enemy;
    }

    // A standing car, its first frame run.
    TrainManager& StandingCar() {
        TrainManager& c = Car(3000.f);
        c.IsMoving = false;
        return c;
    }

    static int Kills() {
        int sum = 0;
        for (ItemID counter : kKillCounters)
            sum += User::Instance().Item(counter);
        return sum;
    }

    // Frames until the enemy leaves `state`, at most `limit`.
    int FramesIn(EnemyBase& enemy, EnemyState state, int limit) {
        int frames = 0;
        while (enemy.enemyState == state && frames < limit) {
            driver.StepFrames(1);
            ++frames;
        }
        return frames;
    }
};

// Each kind starts its life where its controller says: riders and mud throwers are already on the
// chase, the rest rise first; in the collection mode flyers start by running ahead of the car.
TEST_F(EnemyVariantTest, EachKindStartsInItsOwnState) {
    struct Case {
        ItemID id;
        GameMode mode;
        EnemyState start;
    };
    const Case cases[] = {
        {ItemID::enemy_1_1, GameMode::Normal, EnemyState::Spawn},
        {ItemID::enemy_tank_1, GameMode::Normal, EnemyState::Spawn},
        {ItemID::enemy_bomb_1, GameMode::Normal, EnemyState::Spawn},
        {ItemID::enemy_poison_1, GameMode::Normal, EnemyState::Spawn},
        {ItemID::enemy_motobike_1, GameMode::Normal, EnemyState::FollowCar},
        {ItemID::enemy_mud_1, GameMode::Normal, EnemyState::FollowCar},
        {ItemID::enemy_fly_far_1, GameMode::Normal, EnemyState::Spawn},
        {ItemID::enemy_fly_near_1, GameMode::Endless, EnemyState::Spawn},
        {ItemID::enemy_fly_far_1, GameMode::CollectFuel, EnemyState::LeaveTheCar},
        {ItemID::enemy_fly_near_1, GameMode::CollectFuel, EnemyState::LeaveTheCar},
    };
    for (const Case& k : cases) {
        GlobalData::gameMode = k.mode;
        auto* enemy = dynamic_cast<EnemyBase*>(Talven::GameCore::ContentPoolable::Emit(k.id));
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->enemyState, k.start)
            << static_cast<int>(k.id) << " mode " << static_cast<int>(k.mode);
        enemy->Kill();
    }
    GlobalData::gameMode = GameMode::Normal;
}

// A tank lunges at the car for the length of its attack_2 clip whichever attack it played, and so
// does a dog; 60 frames a second make that a second's worth of frames.
TEST_F(EnemyVariantTest, TanksAndDogsLungeForTheirSecondAttack) {
    TrainManager& c = StandingCar();
    struct Case {
        ItemID id;
        AnimID played;
    };
    for (const Case k :
         {Case{ItemID::enemy_tank_1, AnimID::attack_1}, Case{ItemID::enemy_tank_1, AnimID::attack_2},
          Case{ItemID::enemy_dog_1, AnimID::attack_1}}) {
        EnemyBase& enemy = Spawn(k.id, c.transform().position() + engine::Vector3(6.f, 0.f, 0.f), &c);
        // The tank draws its clip; enter the attack until it draws the one under test.
        for (int draw = 0;
             draw < 64 && (enemy.enemyState != EnemyState::Attack || enemy.anim->GetAnimID() != k.played);
             ++draw)
            enemy.ChangeState<AttackState>();
        ASSERT_EQ(enemy.anim->GetAnimID(), k.played);
        const float lunge = enemy.anim->GetAnimData(AnimID::attack_2, 1.f)->duration;
        const engine::Vector3 from = enemy.transform().position();
        const int frames = FramesIn(enemy, EnemyState::Attack, 600);
        EXPECT_EQ(enemy.enemyState, EnemyState::FollowCar);
        EXPECT_NEAR(frames * kFrame, lunge, 1.5f * kFrame) << static_cast<int>(k.id);
        // It closed in on the car at half its speed.
        const float moved = (enemy.transform().position() - from).magnitude();
        EXPECT_GT(moved, 0.f);
        EXPECT_LE(moved, enemy.speed * 0.5f * (frames + 1) * kFrame + 0.5f);
        enemy.Kill();
        driver.StepFrames(1);
    }
}

// A bomb is spent, not slain: exploding on the car or shot down, it is announced once for the level's
// count, adds to no kill quest and goes back to its pool at once. On the car, a campaign blast knocks
// the car into its hit state; in boss mode it only takes the damage.
TEST_F(EnemyVariantTest, BombsCountForTheLevelButNoKillQuest) {
    TrainManager& c = StandingCar();
    struct Case {
        GameMode mode;
        bool onCar;
        bool knocked;
    };
    for (const Case k : {Case{GameMode::Normal, true, true}, Case{GameMode::BossWorld, true, false},
                         Case{GameMode::Normal, false, false}}) {
        GlobalData::gameMode = k.mode;
        c.ChangeState<CarRunningState>();
        EnemyBase& bomb =
            Spawn(ItemID::enemy_bomb_1, c.transform().position() + engine::Vector3(1.f, 0.f, 0.f), &c);
        int announced = 0;
        auto token =
            GameEvent::OnEnemyDie.AddListener([&](EnemyBase* e) { announced += e == &bomb ? 1 : 0; });
        const int kills = Kills();
        const float health = c.health;
        if (k.onCar)
            bomb.HandleEvent("attack");
        else
            bomb.TakeDamage(bomb.healthBase);
        EXPECT_EQ(announced, 1);
        EXPECT_EQ(Kills(), kills);
        EXPECT_FALSE(bomb.gameObject().activeSelf()) << "no linger";
        EXPECT_EQ(c.health < health, k.onCar);
        EXPECT_EQ(c.carState == CarState::Hit, k.knocked) << static_cast<int>(k.mode);
        GameEvent::OnEnemyDie.RemoveListener(token);
        driver.StepFrames(1);
    }
    GlobalData::gameMode = GameMode::Normal;
}

// Left to itself a bomb rolls up to the car and blows up on its clip's "attack" event, leaving the
// battle from inside that event.
TEST_F(EnemyVariantTest, ABombRollsIntoTheCarAndBlowsUp) {
    TrainManager& c = StandingCar();
    EnemyBase& bomb =
        Spawn(ItemID::enemy_bomb_1, c.transform().position() + engine::Vector3(12.f, 0.f, 0.f), &c);
    const float health = c.health;
    for (int i = 0; i < 600 && bomb.gameObject().activeSelf(); ++i)
        driver.StepFrames(1);
    EXPECT_FALSE(bomb.gameObject().activeSelf());
    EXPECT_LT(c.health, health);
    EXPECT_EQ(c.carState, CarState::Hit);
}

// A flyer rises to a whole height of 4 to 7 in a second and then chases; one killed during its rise
// stops where it was shot and never takes up the chase while it lingers.
TEST_F(EnemyVariantTest, AFlyerKilledInItsRiseStaysDown) {
    TrainManager& c = StandingCar();
    const engine::Vector3 at = c.transform().position() + engine::Vector3(25.f, -1.f, 0.f);
    EnemyBase& rising = Spawn(ItemID::enemy_fly_far_1, at, &c);
    EXPECT_FALSE(rising.capsuleCollider2D->enabled());
    // The rise counts from the frame of the spawn, which the spawn helper has run.
    EXPECT_EQ(1 + FramesIn(rising, EnemyState::Spawn, 120), 60);
    EXPECT_EQ(rising.enemyState, EnemyState::FollowCar);
    const float height = rising.transform().position().y;
    EXPECT_EQ(height, std::round(height));
    EXPECT_GE(height, 4.f);
    EXPECT_LE(height, 7.f);
    rising.Kill();
    driver.StepFrames(1);

    EnemyBase& shot = Spawn(ItemID::enemy_fly_far_1, at, &c);
    driver.StepFrames(30);
    shot.TakeDamage(shot.healthBase);
    ASSERT_EQ(shot.enemyState, EnemyState::Die);
    const float fellAt = shot.transform().position().y;
    for (int i = 0; i < 55 && shot.gameObject().activeSelf(); ++i) {
        driver.StepFrames(1);
        EXPECT_EQ(shot.enemyState, EnemyState::Die) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(shot.transform().position().y, fellAt);
    driver.StepFrames(10);
    EXPECT_FALSE(shot.gameObject().activeSelf());
}

// A diving flyer in reach dives at the car instead of standing to attack; its dive ends in a strike
// that hits the car directly.
TEST_F(EnemyVariantTest, ADivingFlyerDivesAndStrikes) {
    TrainManager& c = StandingCar();
    EnemyBase& diver =
        Spawn(ItemID::enemy_fly_near_1, c.transform().position() + engine::Vector3(7.f, 0.f, 0.f), &c);
    FramesIn(diver, EnemyState::Spawn, 120);
    ASSERT_EQ(diver.enemyState, EnemyState::FollowCar);
    driver.StepFrames(1);
    EXPECT_EQ(diver.enemyState, EnemyState::FlyToHitCar);
    FramesIn(diver, EnemyState::FlyToHitCar, 600);
    EXPECT_EQ(diver.enemyState, EnemyState::Attack);
    const float health = c.health;
    diver.HandleEvent("attack");
    EXPECT_LT(c.health, health);
}

// While the airstrike step of the tutorial is on, a bomb near its chase point holds the battle at a
// fifth of its speed and calls for the plane every frame; the step's flag is written once.
TEST_F(EnemyVariantTest, TheAirstrikeTutorialHoldsTheBattleSlow) {
    TrainManager& c = StandingCar();
    User::Instance().Item(ItemID::TutPlay) = 2;
    EnemyBase& bomb =
        Spawn(ItemID::enemy_bomb_1, c.transform().position() + engine::Vector3(30.f, 0.f, 0.f), &c);
    FramesIn(bomb, EnemyState::Spawn, 120);
    ASSERT_EQ(bomb.enemyState, EnemyState::FollowCar);
    int calls = 0;
    auto call = GameEvent::OnSetTrueTutVip.AddListener(
        [&](NameBooster b) { calls += b == NameBooster::Plane ? 1 : 0; });
    int writes = 0;
    auto write = GameEvent::OnItemChanged.AddListener(
        [&](ItemID id, int) { writes += id == ItemID::TutBoosterVip ? 1 : 0; });
    for (int frame = 1; frame <= 30; ++frame) {
        engine::Time::timeScale = 1.f;
        driver.StepFrames(1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, EnemyBombController::kTutorialTimeScale);
        EXPECT_EQ(calls, frame);
    }
    EXPECT_EQ(User::Instance().Item(ItemID::TutBoosterVip), 3);
    EXPECT_EQ(writes, 1);

    // Once the plane is taken the step moves on and the bomb just rolls.
    User::Instance().Item(ItemID::TutPlay) = 3;
    engine::Time::timeScale = 1.f;
    driver.StepFrames(5);
    EXPECT_EQ(calls, 30);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    GameEvent::OnSetTrueTutVip.RemoveListener(call);
    GameEvent::OnItemChanged.RemoveListener(write);
}

} // namespace

namespace {

// Live copies of a template, in the battle now.
int Live(ItemID id) {
    int n = 0;
    for (const auto& content : Talven::GameCore::ILiveContent::all)
        if (auto* item = dynamic_cast<Mirel_Game::Item*>(content.get());
            item && item->id == id && item->gameObject().activeInHierarchy())
            ++n;
    return n;
}

// Each shooting kind acts on its own clip event only, through its projectile, never striking the car
// itself; the diving flyer has no shot and strikes with its clip's "attack".
TEST_F(EnemyVariantTest, EachKindActsOnItsOwnEvent) {
    TrainManager& c = StandingCar();
    struct Case {
        ItemID enemy;
        const char* event;
        ItemID shot;
        bool strikes;
    };
    const Case cases[] = {
        {ItemID::enemy_fly_far_1, "attack_tracking", ItemID::bullet_enemy_fly, false},
        {ItemID::enemy_fly_far_1, "attack", ItemID::None, false},
        {ItemID::enemy_mud_1, "attack_tracking", ItemID::bullett_mud_poison, false},
        {ItemID::enemy_mud_1, "attack", ItemID::None, false},
        {ItemID::enemy_poison_1, "attack", ItemID::bullet_enemy_poison, false},
        {ItemID::enemy_poison_1, "attack_tracking", ItemID::None, false},
        {ItemID::enemy_motobike_1, "shoot", ItemID::bullet_enemy_1, false},
        {ItemID::enemy_motobike_1, "attack", ItemID::None, false},
        {ItemID::enemy_fly_near_1, "attack", ItemID::None, true},
        {ItemID::enemy_fly_near_1, "shoot", ItemID::None, false},
    };
    const ItemID shots[] = {ItemID::bullet_enemy_fly, ItemID::bullett_mud_poison, ItemID::bullet_enemy_poison,
                            ItemID::bullet_enemy_1};
    for (const Case& k : cases) {
        EnemyBase& enemy = Spawn(k.enemy, c.transform().position() + engine::Vector3(15.f, 0.f, 0.f), &c);
        std::array<int, std::size(shots)> before{};
        for (size_t i = 0; i < std::size(shots); ++i)
            before[i] = Live(shots[i]);
        const float health = c.health;
        enemy.HandleEvent(k.event);
        for (size_t i = 0; i < std::size(shots); ++i)
            EXPECT_EQ(Live(shots[i]) - before[i], shots[i] == k.shot ? 1 : 0)
                << static_cast<int>(k.enemy) << " on " << k.event << " shot " << static_cast<int>(shots[i]);
        EXPECT_EQ(c.health < health, k.strikes) << static_cast<int>(k.enemy) << " on " << k.event;
        enemy.Kill();
        driver.StepFrames(1);
    }
}

// A rider beside the car keeps its aim marker on the car's aim point and fires from its muzzle
// straight at it, and the shot lands.
TEST_F(EnemyVariantTest, ARiderShootsAtTheCarsAimPoint) {
    TrainManager& c = StandingCar();
    auto& rider = dynamic_cast<EnemyMotobikeController&>(
        Spawn(ItemID::enemy_motobike_1, c.transform().position() + engine::Vector3(6.f, 0.f, 0.f), &c));
    for (int i = 0; i < 120 && rider.enemyState != EnemyState::Attack; ++i)
        driver.StepFrames(1);
    ASSERT_EQ(rider.enemyState, EnemyState::Attack);
    EXPECT_FLOAT_EQ(rider.speed, rider.speedBase * 0.5f);
    driver.StepFrames(1);
    const engine::Vector3 aim = c.carPos->position();
    EXPECT_LT((rider.posAimCar->transform().position() - aim).magnitude(), 1e-3f);

    const engine::Vector3 muzzle = rider.bulletPos->position();
    rider.HandleEvent("shoot");
    BulletEnemy* shot = nullptr;
    for (const auto& content : Talven::GameCore::ILiveContent::all)
        if (auto* b = dynamic_cast<BulletEnemy*>(content.get()); b && b->gameObject().activeSelf())
            shot = b;
    ASSERT_NE(shot, nullptr);
    EXPECT_LT((shot->transform().position() - muzzle).magnitude(), 1e-3f);
    const engine::Vector3 way = (aim - muzzle).normalized();
    EXPECT_GT(engine::Vector3::Dot(shot->transform().right(), way), 0.9999f);
    const engine::Vector2 v = shot->bulletRB->velocity();
    EXPECT_NEAR(v.x, way.x * shot->bulletSpeed, 1e-3f);
    EXPECT_NEAR(v.y, way.y * shot->bulletSpeed, 1e-3f);
    // It lands on the car within a few frames.
    const float health = c.health;
    for (int i = 0; i < 10 && shot->gameObject().activeSelf(); ++i)
        driver.StepFrames(1);
    EXPECT_FALSE(shot->gameObject().activeSelf());
    EXPECT_LT(c.health, health);
}

} // namespace
