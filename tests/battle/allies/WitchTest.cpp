#include "../CarFixture.h"

#include "battle/allies/witch/WitchController.h"

#include "engine/pool/ObjectPool.h"
#include "engine/tween/Tween.h"

using namespace cartest;

namespace {

class WitchTest : public CarTest {
protected:
    // The witch of a Strange card, past her spawn clip.
    WitchController& Witch() {
        TrainManager& t = Car();
        boosters->listBoost = {NameBooster::Strange};
        GameEvent::OnSelectBooster.Invoke();
        auto* witch = dynamic_cast<WitchController*>(t._witchController.get());
        EXPECT_NE(witch, nullptr);
        driver.RunSeconds(1.0);
        EXPECT_EQ(witch->witchState, WitchState::Finding);
        return *witch;
    }

    // An enemy `d` units ahead of her, at her height, in the director's list.
    EnemyBase& EnemyAt(WitchController& witch, float d) {
        EnemyBase& e = Enemy(witch.transform().position() + engine::Vector3(d, 0.f, 0.f));
        e.enemyState = EnemyState::FollowCar;
        director->enemiesCurrentAmount = 1;
        return e;
    }

    static void Place(EnemyBase& e, WitchController& witch, float d) {
        e.transform().SetPosition(witch.transform().position() + engine::Vector3(d, 0.f, 0.f));
    }

    // Runs with her held where she is: her roaming moves are cut short every frame.
    void Still(WitchController& witch, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            engine::Tween::KillTarget(witch.transform());
            driver.StepFrames(1);
        }
    }

    static bool BeamsOn(WitchController& witch) {
        return witch.lazer[0]->activeSelf() && witch.lazer[1]->activeSelf();
    }
};

} // namespace

// She takes an enemy strictly within 30 units, and burns it until it is more than 32 away: at 32
// she keeps at it, at 32.01 she lets it go for that frame (the attack is left and taken up again,
// her dive to hover point 1 forgotten). A boss is aimed at 2.5 above its origin by her skeleton.
TEST_F(WitchTest, TheTargetRule) {
    WitchController& w = Witch();
    EnemyBase& e = EnemyAt(w, 30.f);
    e.typeEnemy = TypeEnemy::Boss_Normal;
    Still(w, 3.0);
    EXPECT_EQ(w.witchState, WitchState::Finding);
    EXPECT_EQ(w.target.get(), nullptr) << "30 is not within 30";
    Place(e, w, 29.99f);
    Still(w, 1.1);
    ASSERT_EQ(w.witchState, WitchState::Attack);
    EXPECT_EQ(w.target.get(), &e);
    EXPECT_TRUE(BeamsOn(w));
    EXPECT_NEAR(w.posAimZombie->transform().position().y, e.transform().position().y + 2.5f, 1e-4f);

    Place(e, w, 10.f);
    driver.RunSeconds(2.5);
    EXPECT_TRUE(w.isMovingToDown);
    Place(e, w, 32.f);
    driver.StepFrames(1);
    EXPECT_EQ(w.witchState, WitchState::Attack);
    EXPECT_TRUE(w.isMovingToDown) << "still the same attack";
    Place(e, w, 32.01f);
    driver.StepFrames(1);
    EXPECT_FALSE(w.isMovingToDown) << "the attack was left";
    EXPECT_EQ(w.target.get(), &e) << "and the target kept";

    e.enemyState = EnemyState::Die;
    driver.StepFrames(1);
    EXPECT_EQ(w.witchState, WitchState::Finding);
    EXPECT_FALSE(w.lazer[0]->activeSelf() || w.lazer[1]->activeSelf()) << "beams only while attacking";
}

// A defeat during an attack puts both beams out and ends her roaming; a revive brings her back to
// the search 3 s later, and she burns and roams again.
TEST_F(WitchTest, DefeatAndRevive) {
    WitchController& w = Witch();
    EnemyBase& e = EnemyAt(w, 20.f);
    driver.RunSeconds(2.5);
    ASSERT_EQ(w.witchState, WitchState::Attack);
    GameEvent::OnPlayerLose.Invoke();
    EXPECT_EQ(w.witchState, WitchState::Wait);
    EXPECT_TRUE(w.isReving);
    EXPECT_EQ(w.target.get(), nullptr);
    EXPECT_FALSE(w.lazer[0]->activeSelf() || w.lazer[1]->activeSelf());
    driver.RunSeconds(2.1);
    const engine::Vector3 still = w.transform().localPosition();
    driver.RunSeconds(8.0);
    EXPECT_EQ(w.transform().localPosition(), still) << "no roaming after a defeat";

    GameEvent::OnReviveGame.Invoke();
    driver.RunSeconds(2.9);
    EXPECT_EQ(w.witchState, WitchState::Wait);
    driver.RunSeconds(0.2);
    EXPECT_FALSE(w.isReving);
    EXPECT_EQ(w.witchState, WitchState::Finding);
    Place(e, w, 20.f);
    Still(w, 3.0);
    EXPECT_EQ(w.witchState, WitchState::Attack);
    EXPECT_TRUE(BeamsOn(w));

    e.enemyState = EnemyState::Die;
    std::vector<engine::Vector3> seen{w.transform().localPosition()};
    for (int i = 0; i < 20; ++i) {
        driver.RunSeconds(1.0);
        if (w.transform().localPosition() != seen.back())
            seen.push_back(w.transform().localPosition());
    }
    EXPECT_GT(seen.size(), 1u) << "roaming again";
}

// A second Strange card only renews her; her time counts while the battle runs, and at its end
// she goes back to her pool rather than being destroyed, so a later card brings her back.
TEST_F(WitchTest, RenewedByACardAndPooledAtTheEnd) {
    WitchController& w = Witch();
    director->gameState = GameState::Pausing;
    driver.RunSeconds(1.0);
    EXPECT_NEAR(w.liveTime, 1.0f, 1e-4f) << "only the second before the pause counted";
    director->gameState = GameState::Playing;
    boosters->listBoost = {NameBooster::Strange};
    GameEvent::OnSelectBooster.Invoke();
    EXPECT_FLOAT_EQ(w.liveTime, 0.f);
    EXPECT_EQ(car->_witchController.get(), &w);

    w.liveTime = WitchController::kLiveSeconds - 0.01f;
    driver.StepFrames(2);
    EXPECT_FALSE(w.isAlive());
    EXPECT_EQ(engine::ObjectPool::StoredCount(*w.original()), 1);
    GameEvent::OnSelectBooster.Invoke();
    EXPECT_EQ(car->_witchController.get(), &w) << "the same copy, from the pool";
    EXPECT_TRUE(w.isAlive());
    EXPECT_EQ(w.witchState, WitchState::Appear);
}
