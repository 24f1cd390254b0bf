#include "CarFixture.h"

#include "battle/states/CarHitState.h"
#include "battle/states/CarRunningState.h"

#include "engine/physics/BoxCollider2D.h"

using namespace cartest;

namespace {

struct Blow {
    float damage;
    float health;
    float shield;
    bool shieldShown;
};

} // namespace

// Defence 20 takes a fifth off every hit. A shield takes the whole of a hit while it has any left
// (it may go below 0); the next hit reaches health and hides the shield and its bar.
TEST_F(CarTest, DamageGoesToTheShieldWhileItLastsThenToHealth) {
    struct Case {
        const char* name;
        float shield;
        std::vector<Blow> blows;
    };
    const Case cases[] = {
        {"no shield", 0.f, {{100.f, 220.f, 0.f, false}, {100.f, 140.f, 0.f, false}}},
        {"shield of 10", 10.f, {{100.f, 300.f, -70.f, true}, {100.f, 220.f, -70.f, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrainManager& t = Car(300.f, 20.f);
        t.ChangeState<CarRunningState>();
        if (c.shield > 0.f) {
            t.healthShield = c.shield;
            t.shield->SetActive(true);
            hud->sliderSheildBar->gameObject().SetActive(true);
        }
        for (const Blow& b : c.blows) {
            t.damageGiven = b.damage;
            t.GetHitBullet();
            EXPECT_FLOAT_EQ(t.health, b.health);
            EXPECT_FLOAT_EQ(t.healthShield, b.shield);
            EXPECT_EQ(t.shield->activeSelf(), b.shieldShown);
            EXPECT_EQ(hud->sliderSheildBar->gameObject().activeSelf(), b.shieldShown);
        }
        EXPECT_EQ(hud->txtHealth->text(), std::to_string(static_cast<int>(c.blows.back().health)));
        engine::DestroyImmediate(&t.gameObject());
    }
}

TEST_F(CarTest, FullDefenceTakesNothingButStillRewritesTheBars) {
    TrainManager& t = Car(300.f, 100.f);
    t.ChangeState<CarRunningState>();
    hud->txtHealth->SetText("stale");
    t.damageGiven = 500.f;
    t.GetHitBullet();
    EXPECT_FLOAT_EQ(t.health, 300.f);
    EXPECT_EQ(hud->txtHealth->text(), "300");
}

// Full health 300: phase 1 down to 2/3 (200 inclusive), 2 down to 1/3 (100 inclusive), 3 above 0,
// 4 at 0; the skin follows the car record's car and the phase.
TEST_F(CarTest, DamagePhasesFollowHealthAndDressTheCar) {
    TrainManager& t = Car(300.f);
    struct Case {
        float health;
        int phase;
    };
    for (const Case c :
         {Case{300.f, 1}, {200.f, 1}, {199.9f, 2}, {100.f, 2}, {99.9f, 3}, {0.01f, 3}, {0.f, 4}}) {
        t.health = c.health;
        driver.StepFrames(1);
        EXPECT_EQ(t.phaseCar, c.phase) << c.health;
        const std::string skin = t.characterAnim->skin->DumpInfo();
        EXPECT_NE(skin.find("/phase_" + std::to_string(c.phase)), std::string::npos) << skin;
    }
    // Phase 4 burns: its running effect is on, the others off.
    EXPECT_TRUE(t.fxPhaseRunning[2]->activeSelf());
    EXPECT_FALSE(t.fxPhaseRunning[0]->activeSelf());
    t.health = 300.f;
    driver.StepFrames(1);
    for (auto& fx : t.fxPhaseRunning)
        EXPECT_FALSE(fx->activeSelf());
}

// The loss is raised once, when health first reaches 0: later hits and every step of a fire box
// on a dead car change nothing.
TEST_F(CarTest, TheLossIsRaisedOnceUnderContinuedHitsAndFire) {
    // Standing still, so the fire box keeps touching it.
    TrainManager& t = Car(100.f);
    int losses = 0;
    GameEvent::OnPlayerLose.AddListener([&losses] { ++losses; });

    engine::GameObject* fire = engine::GameObject::Create("BoxFire");
    fire->setTag("BoxFire");
    auto* box = fire->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({2.f, 2.f});
    fire->transform().SetPosition(t.transform().position() + engine::Vector3(0.f, 2.f, 0.f));
    // One point a physics step: 100 health lasts 100 steps of 0.02 s.
    driver.RunSeconds(1.0);
    EXPECT_GT(t.health, 0.f);
    EXPECT_LT(t.health, 100.f);
    driver.RunSeconds(1.5);
    EXPECT_FLOAT_EQ(t.health, 0.f);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(t.carState, CarState::Die);
    for (int i = 0; i < 5; ++i) {
        t.damageGiven = 50.f;
        t.GetHitBullet();
        t.ChangeState<CarHitState>();
    }
    driver.RunSeconds(1.0);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(t.loseRaised(), 1);
    EXPECT_EQ(t.carState, CarState::Die);
    EXPECT_EQ(t.gameObject().name(), "Car---Die");

    // A revive brings the car back; its next death is a new loss.
    engine::DestroyImmediate(fire);
    t.Revive();
    EXPECT_EQ(t.carState, CarState::Running);
    t.damageGiven = 1000.f;
    t.GetHitBullet();
    EXPECT_EQ(losses, 2);
}

// Healing ticks every 5 s of scaled time: 1 % with the Healing booster plus the healing talent,
// capped at full health; a paused game holds it and a dead car is not healed.
TEST_F(CarTest, HealingEveryFiveSecondsHoldsWhilePaused) {
    TrainManager& t = Car(500.f);
    t.ChangeState<CarRunningState>();
    boosters->listBoost.push_back(NameBooster::Healing);
    director->healingTalent = 10.f;
    t.health = 400.f;
    driver.RunSeconds(4.9); // the first tick is 5 s after the car was made
    EXPECT_FLOAT_EQ(t.health, 400.f);
    driver.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(t.health, 415.f);
    EXPECT_NEAR(hud->sliderHpBar->value(), 0.83f, 1e-4f);
    engine::Time::timeScale = 0.f;
    driver.RunSeconds(12.0);
    EXPECT_FLOAT_EQ(t.health, 415.f);
    engine::Time::timeScale = 1.f;
    driver.RunSeconds(5.0);
    EXPECT_FLOAT_EQ(t.health, 430.f);
    t.health = 495.f;
    driver.RunSeconds(5.0);
    EXPECT_FLOAT_EQ(t.health, 500.f);
}
