#include "CarFixture.h"

#include "battle/car/CameraFollow.h"
#include "battle/states/CarHitState.h"
#include "battle/states/CarMovingToUpgradeState.h"
#include "battle/states/CarRunningState.h"
#include "battle/states/CarStartRunState.h"
#include "battle/states/FightingBossState.h"
#include "battle/states/ReadyFollowEnemyState.h"

#include "engine/core/RoutineScheduler.h"

#include <string>
#include <vector>

using namespace cartest;

namespace {

// Writes what happens to it into a shared log.
class Probe final : public IState {
public:
    Probe(TrainManager& car, std::string name, std::vector<std::string>& log)
        : car_(car), name_(std::move(name)), log_(log) {}
    void EnterState() override {
        log_.push_back("enter " + name_ + " at " + std::to_string(car_.timeInstate));
    }
    void UpdateState() override { car_.timeInstate += 1.f; }
    void ExitState() override { log_.push_back("exit " + name_); }

private:
    TrainManager& car_;
    std::string name_;
    std::vector<std::string>& log_;
};

} // namespace

// A change resets the time in state, exits the old state, then enters the new one; the first
// change exits nothing; a change to the same kind of state is a full exit and enter.
TEST_F(CarTest, AChangeExitsThenEntersAndResetsTheTime) {
    TrainManager& t = Car();
    std::vector<std::string> log;
    t.currentState = nullptr;
    t.ChangeState(std::make_shared<Probe>(t, "a", log));
    driver.StepFrames(3);
    EXPECT_FLOAT_EQ(t.timeInstate, 3.f);
    t.ChangeState(std::make_shared<Probe>(t, "a", log));
    EXPECT_EQ(log, (std::vector<std::string>{"enter a at 0.000000", "exit a", "enter a at 0.000000"}));
}

// The collection start mirrors the car and moves straight on to the start run: the object is named
// after the state that was finally entered.
TEST_F(CarTest, ANestedChangeNamesTheCarAfterTheFinalState) {
    GlobalData::gameMode = GameMode::CollectFuel;
    TrainManager& t = Car();
    t.ChangeState<ReadyFollowEnemyState>();
    EXPECT_EQ(t.gameObject().name(), "Car---Start");
    EXPECT_EQ(t.carState, CarState::Start);
    EXPECT_FLOAT_EQ(t.transform().localScale().x, -1.f);
    // It drives toward +x there.
    const float x = t.transform().position().x;
    driver.RunSeconds(0.5);
    EXPECT_GT(t.transform().position().x, x);
}

// The start clip plays once, then the car runs; speed grows by 5 a second up to 5.
TEST_F(CarTest, TheStartRunEndsWithTheStartClipAndTheCarRuns) {
    TrainManager& t = Car();
    t.ChangeState<CarStartRunState>();
    EXPECT_EQ(t.gameObject().name(), "Car---Start");
    const float length = t.characterAnim->PlayingDuration(1.f);
    ASSERT_GT(length, 0.f);
    driver.RunSeconds(length - 0.05);
    EXPECT_EQ(t.carState, CarState::Start);
    driver.RunSeconds(0.1);
    EXPECT_EQ(t.gameObject().name(), "Car---Running");
    EXPECT_EQ(t.characterAnim->GetAnimID(), AnimID::idle_run);
    EXPECT_FLOAT_EQ(t.currentSpeed, 5.f);
    EXPECT_TRUE(t.IsMoving);
}

// Entering Hit again restarts its timer and applies the pending damage again; after the hit clip
// at 1.5 times its speed the car runs again (fights again in the boss mode).
TEST_F(CarTest, HitAgainRestartsTheTimerAndHitsAgain) {
    for (GameMode mode : {GameMode::Normal, GameMode::BossWorld}) {
        GlobalData::gameMode = mode;
        TrainManager& t = Car(300.f);
        t.damageGiven = 10.f;
        t.ChangeState<CarHitState>();
        const float length = t.characterAnim->PlayingDuration(1.5f);
        driver.RunSeconds(length * 0.5);
        t.ChangeState<CarHitState>();
        EXPECT_FLOAT_EQ(t.health, 280.f);
        EXPECT_LT(t.timeInstate, 0.02f);
        driver.RunSeconds(length * 0.75);
        EXPECT_EQ(t.carState, CarState::Hit);
        driver.RunSeconds(length * 0.5);
        EXPECT_EQ(t.carState, mode == GameMode::BossWorld ? CarState::FightingBoss : CarState::Running);
        engine::DestroyImmediate(&t.gameObject());
    }
}

// The drive to a rest stop is 1.5 times faster for exactly as long as it lasts; the car stops at
// 5.0 units from the stop (inclusive), which sets the director waiting and pans the camera.
TEST_F(CarTest, TheRestStopDriveStopsWithinFiveUnits) {
    TrainManager& t = Car();
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    director->cam = cameraObject->AddComponent<CameraFollow>();
    engine::GameObject* stop = engine::GameObject::Create("RestStop");
    director->upgradePlace = stop;
    director->isGoingToStation = true;
    stop->transform().SetPosition(t.transform().position() + engine::Vector3(-5.01f, 0.f, 0.f));
    t.ChangeState<CarMovingToUpgradeState>();
    EXPECT_FLOAT_EQ(t.MaxSpeed, 7.5f);
    EXPECT_EQ(director->cam->Offset.y, 4.f);
    driver.StepFrames(1);
    EXPECT_EQ(t.carState, CarState::MovingToStation);
    driver.RunUntil([&] { return t.carState == CarState::Stop; }, 120);
    EXPECT_EQ(t.carState, CarState::Stop);
    EXPECT_LE(engine::Vector3::Distance(t.transform().position(), stop->transform().position()), 5.f);
    EXPECT_FLOAT_EQ(t.MaxSpeed, 5.f);
    EXPECT_TRUE(director->isWaitingForUpgrade);
    EXPECT_FALSE(director->isGoingToStation);
    t.ChangeState<CarRunningState>();
    EXPECT_EQ(director->cam->Offset.x, 9.f);
}

// Every 0.5 s from the start run, the nearest enemy becomes the target when it is within 30 units.
TEST_F(CarTest, TheTargetIsTheNearestEnemyWithinThirtyUnits) {
    struct Case {
        float distance;
        bool taken;
    };
    for (const Case c : {Case{30.f, true}, Case{30.01f, false}}) {
        TrainManager& t = Car();
        t.transform().SetPosition({0.f, 0.f, 0.f});
        director->listEnemy.clear();
        Enemy({60.f, 0.f, 0.f});
        EnemyBase& near = Enemy({c.distance, 0.f, 0.f});
        t.ChangeState<CarStartRunState>();
        t.acceleration = 0.f; // it stands still for the measure
        driver.RunSeconds(0.45);
        EXPECT_EQ(t.target.get(), nullptr);
        driver.RunSeconds(0.1);
        EXPECT_EQ(t.target.get(), c.taken ? &near : nullptr) << c.distance;
        EXPECT_EQ(t.targetTemp.get(), &near);
        // A dead target is dropped at the next search.
        near.enemyState = EnemyState::Die;
        engine::DestroyImmediate(&near.gameObject());
        driver.RunSeconds(0.5);
        EXPECT_EQ(t.target.get(), nullptr);
        engine::DestroyImmediate(&t.gameObject());
    }
}

// The standing car of a boss battle searches too (auto-play aims at its target), and a fight
// entered again after every hit does not start a second search.
TEST_F(CarTest, TheBossFightingCarFindsItsTargetWithOneSearch) {
    GlobalData::gameMode = GameMode::BossWorld;
    TrainManager& t = Car();
    t.transform().SetPosition({0.f, 0.f, 0.f});
    director->listEnemy.clear();
    EnemyBase& boss = Enemy({20.f, 0.f, 0.f});
    const size_t before = engine::RoutineScheduler::ActiveCount();
    t.ChangeState<FightingBossState>();
    t.ChangeState<FightingBossState>();
    EXPECT_EQ(engine::RoutineScheduler::ActiveCount(), before + 1);
    driver.RunSeconds(0.55);
    EXPECT_EQ(t.target.get(), &boss);
    engine::DestroyImmediate(&t.gameObject());
    GlobalData::gameMode = GameMode::Normal;
}

// A revive in every driving mode, the collection mode included, leaves a car that drives again.
TEST_F(CarTest, AReviveLeavesADrivingCarInEveryDrivingMode) {
    for (GameMode mode : {GameMode::Normal, GameMode::Endless, GameMode::CollectFuel}) {
        GlobalData::gameMode = mode;
        TrainManager& t = Car(100.f);
        t.ChangeState<CarRunningState>();
        t.damageGiven = 500.f;
        t.GetHitBullet();
        ASSERT_EQ(t.carState, CarState::Die);
        t.Revive();
        EXPECT_EQ(t.carState, CarState::Running);
        EXPECT_FLOAT_EQ(t.health, 100.f);
        EXPECT_TRUE(t.StartShootings);
        engine::DestroyImmediate(&t.gameObject());
    }
    GlobalData::gameMode = GameMode::BossWorld;
    TrainManager& boss = Car(100.f);
    boss.Revive();
    EXPECT_EQ(boss.carState, CarState::FightingBoss);
}
