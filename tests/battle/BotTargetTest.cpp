#include "HeroFixture.h"

#include "battle/heroes/states/CharShootState.h"
#include "battle/heroes/states/CharStunState.h"

#include "engine/math/Mathf.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <cmath>

#include <optional>

using namespace herotest;

// The first enemy of the list that is strictly within range, strictly below height 8, and neither
// spawning nor dying: list order, not nearness, decides.
TEST_F(HeroTest, TheTargetIsTheFirstListedEnemyInRangeAndBelowEight) {
    struct Case {
        const char* what;
        std::vector<engine::Vector3> enemies;
        std::vector<EnemyState> states;
        std::optional<size_t> chosen;
    };
    const std::vector<Case> cases{
        {"list order beats nearness", {{9.f, 0.f, 0.f}, {2.f, 0.f, 0.f}}, {}, 0},
        {"at height 8 it is passed over", {{3.f, 8.f, 0.f}, {5.f, 7.99f, 0.f}}, {}, 1},
        {"at the range it is out", {{10.f, 0.f, 0.f}, {9.99f, 0.f, 0.f}}, {}, 1},
        {"spawning and dying ones are passed over",
         {{1.f, 0.f, 0.f}, {2.f, 0.f, 0.f}, {3.f, 0.f, 0.f}},
         {EnemyState::Spawn, EnemyState::Die, EnemyState::Attack},
         2},
        {"nobody in range", {{12.f, 0.f, 0.f}, {0.f, 9.f, 0.f}}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        director->listEnemy.clear();
        std::vector<EnemyBase*> enemies;
        for (size_t i = 0; i < c.enemies.size(); ++i) {
            enemies.push_back(&Chaser(c.enemies[i]));
            if (i < c.states.size())
                enemies.back()->enemyState = c.states[i];
        }
        BotController& bot = Bot();
        bot.botDetectRange = 10.f;
        bot.ChangeState<CharFindingTargetState>();
        if (c.chosen) {
            EXPECT_EQ(bot.characterState, CharacterState::Shoot) << c.what;
            EXPECT_EQ(bot.target.get(), enemies[*c.chosen]) << c.what;
            EXPECT_EQ(bot.gameObject().name(), "Shoot");
        } else {
            EXPECT_EQ(bot.characterState, CharacterState::FindingTarget) << c.what;
            EXPECT_EQ(bot.target.get(), nullptr) << c.what;
        }
        bot.Kill();
    }
}

// A target that walks out to range + 2 is dropped; at range + 1.99 the bot shoots on.
TEST_F(HeroTest, ATargetIsKeptUpToTwoPastTheRange) {
    for (const auto& [out, kept] : {std::pair{2.f, false}, std::pair{1.99f, true}}) {
        director->listEnemy.clear();
        BotController& bot = Hunting({{5.f, 0.f, 0.f}});
        ASSERT_EQ(bot.characterState, CharacterState::Shoot);
        EnemyBase* enemy = bot.target.get();
        enemy->transform().SetPosition({bot.botDetectRange + out, 0.f, 0.f});
        driver.StepFrames(1);
        EXPECT_EQ(bot.characterState, kept ? CharacterState::Shoot : CharacterState::FindingTarget) << out;
        EXPECT_EQ(bot.target.get(), kept ? enemy : nullptr) << out;
        bot.Kill();
    }
}

// The aim point follows the target and the weapon arm turns toward it while the bot shoots; the
// bazooka keeps its own height for a walker.
TEST_F(HeroTest, TheAimPointFollowsTheTarget) {
    BotController& bot = Hunting({{6.f, 2.5f, 0.f}});
    driver.StepFrames(2);
    EXPECT_EQ(bot.posAimZombie->transform().position(), engine::Vector3(6.f, 2.5f, 0.f));
    engine::SkeletonAnimation& figure = *bot.characterSkin->anim;
    const engine::Vector3 shoulder = *figure.BoneWorldPosition("arm_front");
    const float toTarget = std::atan2(2.5f - shoulder.y, 6.f - shoulder.x) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(*figure.BoneWorldRotation("arm_front"), toTarget, 0.5f);
    bot.typeCharacter = TypeCharacter::Bazoka;
    driver.StepFrames(1);
    EXPECT_EQ(bot.posAimZombie->transform().position(), engine::Vector3(6.f, 0.f, 0.f));
}

// A target that dies while the shooting clip plays is dropped in the next frame; the next one is
// taken at once when it is in range, else at the search a second later.
TEST_F(HeroTest, ADeadTargetGivesWayToTheNextWithinASecond) {
    BotController& bot = Hunting({{4.f, 0.f, 0.f}, {6.f, 0.f, 0.f}});
    EnemyBase* first = bot.target.get();
    first->enemyState = EnemyState::Die;
    driver.StepFrames(1);
    EXPECT_EQ(bot.characterState, CharacterState::Shoot);
    EXPECT_EQ(bot.target.get(), director->listEnemy[1].get());

    director->listEnemy[1]->enemyState = EnemyState::Die;
    director->listEnemy[1]->transform().SetPosition({30.f, 0.f, 0.f});
    EnemyBase& late = Chaser({30.f, 0.f, 0.f});
    driver.StepFrames(1);
    EXPECT_EQ(bot.characterState, CharacterState::FindingTarget);
    late.transform().SetPosition({3.f, 0.f, 0.f});
    driver.RunSeconds(0.9);
    EXPECT_EQ(bot.characterState, CharacterState::FindingTarget);
    driver.RunSeconds(0.2);
    EXPECT_EQ(bot.target.get(), &late);
}

// A target is held for the life it had when chosen: once its copy went back to the pool, the bot
// sees no target, also after the pool has handed the same copy to a new wave.
TEST_F(HeroTest, APooledEnemysNextLifeIsNotTheTarget) {
    auto* enemy = dynamic_cast<EnemyBase*>(Talven::GameCore::ContentPoolable::Emit(ItemID::enemy_1_1));
    ASSERT_NE(enemy, nullptr);
    EnemyTarget target(enemy);
    EXPECT_EQ(target.get(), enemy);
    enemy->Kill();
    auto* again = dynamic_cast<EnemyBase*>(Talven::GameCore::ContentPoolable::Emit(ItemID::enemy_1_1));
    ASSERT_EQ(again, enemy);
    EXPECT_EQ(target.get(), nullptr);
}

// A bot that the defeat or the win has taken out of its search never starts shooting.
TEST_F(HeroTest, ADeadOrCheeringBotsSearchChangesNothing) {
    for (engine::Event<>* end : {&GameEvent::OnPlayerLose, &GameEvent::OnPlayerWin}) {
        director->listEnemy.clear();
        BotController& bot = Hunting({});
        end->Invoke();
        const CharacterState after = bot.characterState;
        EXPECT_TRUE(after == CharacterState::Die || after == CharacterState::Victory);
        Chaser({2.f, 0.f, 0.f});
        driver.RunSeconds(2.5);
        EXPECT_EQ(bot.characterState, after);
        EXPECT_EQ(bot.target.get(), nullptr);
        bot.Kill();
    }
}
