#include "HeroFixture.h"

#include "battle/bullets/BulletBot.h"
#include "battle/bullets/RocketController.h"
#include "battle/characters/FxItem.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <vector>

using namespace herotest;

namespace {

template <class T> std::vector<T*> Alive() {
    std::vector<T*> out;
    for (const auto& live : Talven::GameCore::ILiveContent::all)
        if (auto* t = dynamic_cast<T*>(live.get()))
            out.push_back(t);
    return out;
}

float Degrees(engine::Vector3 v) {
    return std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
}

} // namespace

// A "shoot" event fires one bot bullet from the muzzle at the target, raised 0.5 for a walker and
// 3 for a target higher than 1, in the bot's slot; without a target, or for another event, nothing.
TEST_F(HeroTest, APistolShotLeavesTheMuzzleTowardTheTarget) {
    BotController& bot = Hunting({});
    bot.OnShootEvent("shoot");
    EXPECT_TRUE(Alive<BulletBot>().empty());

    struct Case {
        engine::Vector3 enemy;
        float raise;
    };
    for (const Case c : {Case{{8.f, 0.f, 0.f}, 0.5f}, Case{{8.f, 2.f, 0.f}, 3.f}}) {
        director->listEnemy.clear();
        Chaser(c.enemy);
        bot.ChangeState<CharFindingTargetState>();
        ASSERT_EQ(bot.characterState, CharacterState::Shoot);
        bot.OnShootEvent("attack");
        EXPECT_TRUE(Alive<BulletBot>().empty());
        bot.OnShootEvent("shoot");
        const auto shots = Alive<BulletBot>();
        ASSERT_EQ(shots.size(), 1u);
        const engine::Vector3 from = bot.rocketPos->position();
        EXPECT_EQ(shots[0]->transform().position(), from);
        EXPECT_EQ(shots[0]->typeBot, TypeBot::Pistol);
        EXPECT_NEAR(Degrees(shots[0]->transform().right()),
                    Degrees(c.enemy + engine::Vector3(0.f, c.raise, 0.f) - from), 0.01f);
        shots[0]->Kill();
    }
}

// The bazooka's "shoot" launches a rocket along the computed direction with the computed push,
// and its blast shows beside the muzzle.
TEST_F(HeroTest, TheBazookaLaunchesARocketWithItsBlast) {
    BotController& bot = Bot(ItemID::bot_bazoka_1);
    bot.botDetectRange = 25.f;
    Chaser({18.f, 0.f, 0.f}).speed = 3.f;
    bot.ChangeState<CharFindingTargetState>();
    ASSERT_EQ(bot.characterState, CharacterState::Shoot);
    bot.OnShootEvent("shoot");
    const auto rockets = Alive<RocketController>();
    ASSERT_EQ(rockets.size(), 1u);
    EXPECT_FLOAT_EQ(rockets[0]->force, bot.CaculateForce());
    EXPECT_NEAR(Degrees(rockets[0]->transform().right()), Degrees(bot.CaculateDir()), 0.01f);
    Mirel_Game::Item* flash = bot.transform().GetComponentInChildren<FxItem>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->id, ItemID::bazoka_flash_1);
    EXPECT_EQ(flash->transform().position(), bot.rocketPos->position() - engine::Vector3(1.f, 0.f, 0.f));
}

// In the campaign the bazooka holds its fire at an enemy closer than 13 inside its range: it looks
// again every frame and its clip never reaches the shot. Just outside, it fires.
TEST_F(HeroTest, TheBazookaHoldsItsFireAtCloseEnemies) {
    for (const auto& [distance, fires] : {std::pair{6.99f, false}, std::pair{7.01f, true}}) {
        director->listEnemy.clear();
        BotController& bot = Bot(ItemID::bot_bazoka_1);
        bot.botDetectRange = 20.f;
        Chaser({distance, 0.f, 0.f});
        bot.ChangeState<CharFindingTargetState>();
        driver.RunSeconds(0.6);
        EXPECT_EQ(!Alive<RocketController>().empty(), fires) << distance;
        driver.RunSeconds(2.);
        EXPECT_EQ(!Alive<RocketController>().empty(), fires) << distance;
        bot.Kill();
    }
}

// On the car in a battle, the three bots find a walker that chases the car and wear it down with
// their bullets and rockets within seconds.
TEST_F(HeroTest, TheBotsOnTheCarShootAChasingWalker) {
    User::Instance().Car()->slot = 3;
    TrainManager& t = Car();
    t.SpawnBot(false);
    GameEvent::OnStartGame.Invoke();
    director->SpawnOne(ItemID::enemy_1_1, 0);
    EnemyBase* walker = director->listEnemy.back().get();
    ASSERT_NE(walker, nullptr);
    ASSERT_TRUE(driver.RunUntil([&] { return walker->enemyState == EnemyState::Die; }, 60 * 10));
    for (engine::Transform* seat : {t.botPos[0].get(), t.botPos[1].get(), t.botPos[2].get()}) {
        auto* bot = seat->GetComponentInChildren<BotController>();
        ASSERT_NE(bot, nullptr);
        EXPECT_TRUE(bot->characterState == CharacterState::Shoot ||
                    bot->characterState == CharacterState::FindingTarget);
    }
}
