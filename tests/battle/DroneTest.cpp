#include "CarFixture.h"

#include "battle/allies/drone/DroFindingState.h"
#include "battle/allies/drone/DroneController.h"
#include "battle/bullets/BulletBot.h"

#include "framework/content/ILiveContent.h"

#include "engine/tween/Tween.h"

using namespace cartest;

namespace {

class DroneTest : public CarTest {
protected:
    void SetUp() override {
        CarTest::SetUp();
        Car();
    }

    DroneController* TakeDroneCard() {
        boosters->listBoost.push_back(NameBooster::Drone);
        GameEvent::OnSelectBooster.Invoke();
        return dynamic_cast<DroneController*>(car->droneController.get());
    }

    // A drone done with its dive, held at a fixed point (its roaming too) so distances are exact.
    DroneController& SettledDrone(engine::Vector3 at = {0.f, 0.f, 0.f}) {
        DroneController* drone = TakeDroneCard();
        EXPECT_NE(drone, nullptr);
        driver.RunSeconds(1.1);
        engine::Tween::KillTarget(drone->transform());
        drone->transform().SetPosition(at);
        drone->posList.assign(3, drone->transform().localPosition());
        return *drone;
    }

    EnemyBase& Walker(engine::Vector3 at) {
        EnemyBase& enemy = Enemy(at);
        enemy.enemyState = EnemyState::FollowCar;
        director->enemiesCurrentAmount = static_cast<int>(director->listEnemy.size());
        return enemy;
    }

    static std::vector<BulletBot*> LiveBullets() {
        std::vector<BulletBot*> bullets;
        for (const auto& live : Talven::GameCore::ILiveContent::all)
            if (auto* bullet = dynamic_cast<BulletBot*>(live.get()); bullet && bullet->isAlive())
                bullets.push_back(bullet);
        return bullets;
    }
};

// The card brings the drone: parented to the car, diving in to one of its three hover points, the
// name used up. A second card while it lives only gives it its time back, the name staying.
TEST_F(DroneTest, TheCardBringsTheDroneAndASecondCardRenewsIt) {
    DroneController* drone = TakeDroneCard();
    ASSERT_NE(drone, nullptr);
    EXPECT_FALSE(boosters->Has(NameBooster::Drone));
    EXPECT_EQ(drone->transform().parent(), &car->transform());
    EXPECT_EQ(drone->droneState, DroneState::Spawn);
    ASSERT_EQ(drone->posList.size(), 3u);
    EXPECT_NEAR(drone->posList[1].y, 13.f * 0.54f, 1e-4f) << "the lowest point, scaled to the car";
    driver.RunSeconds(2.1);
    const engine::Vector3 at = drone->transform().localPosition();
    EXPECT_TRUE(std::ranges::find(drone->posList, at) != drone->posList.end());
    EXPECT_EQ(drone->droneState, DroneState::Finding);
    drone->liveTime = 100.f;
    EXPECT_EQ(TakeDroneCard(), drone);
    EXPECT_FLOAT_EQ(drone->liveTime, 0.f);
    EXPECT_TRUE(boosters->Has(NameBooster::Drone));
}

// The drone takes the first enemy in list order from 10 up to 30 units away, below height 8 and
// neither spawning nor dying; nearer ones are passed over, even when alone.
TEST_F(DroneTest, TheDroneTakesEnemiesAtAMiddleDistance) {
    struct Case {
        const char* what;
        engine::Vector3 offset;
        EnemyState state;
        bool taken;
    };
    const std::vector<Case> cases{
        {"9.9 away", {9.9f, 0.f, 0.f}, EnemyState::FollowCar, false},
        {"10 away", {10.f, 0.f, 0.f}, EnemyState::FollowCar, true},
        {"29.9 away", {29.9f, 0.f, 0.f}, EnemyState::FollowCar, true},
        {"30 away", {30.f, 0.f, 0.f}, EnemyState::FollowCar, false},
        {"at height 8", {15.f, 8.f, 0.f}, EnemyState::FollowCar, false},
        {"spawning", {15.f, 0.f, 0.f}, EnemyState::Spawn, false},
        {"dying", {15.f, 0.f, 0.f}, EnemyState::Die, false},
    };
    DroneController& drone = SettledDrone();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director->listEnemy.clear();
        drone.ChangeState<DroFindingState>();
        EnemyBase& enemy = Walker(drone.transform().position() + c.offset);
        enemy.enemyState = c.state;
        driver.RunSeconds(1.1);
        EXPECT_EQ(drone.droneState == DroneState::Attack, c.taken);
        EXPECT_EQ(drone.target.get() == &enemy, c.taken);
        engine::Destroy(&enemy.gameObject());
        driver.StepFrames(1);
    }
    director->listEnemy.clear();
    Walker(drone.transform().position() + engine::Vector3(5.f, 0.f, 0.f));
    EnemyBase& second = Walker(drone.transform().position() + engine::Vector3(20.f, 0.f, 0.f));
    Walker(drone.transform().position() + engine::Vector3(12.f, 0.f, 0.f));
    drone.ChangeState<DroFindingState>();
    EXPECT_EQ(drone.target.get(), &second) << "the first one in list order that fits";
}

// In Attack one bot bullet leaves the muzzle in the first frame at which 0.2 s have passed since
// the last, so the interval is 0.2 s rounded up to whole frames; every bullet carries the drone's
// damage, whatever its pooled copy carried before.
TEST_F(DroneTest, TheDroneFiresEveryPointTwoSecondsRoundedToFrames) {
    DroneController& drone = SettledDrone();
    Walker(drone.transform().position() + engine::Vector3(20.f, -4.f, 0.f));
    driver.RunSeconds(1.1);
    ASSERT_EQ(drone.droneState, DroneState::Attack);
    int framesPerShot = 0;
    for (float t = 0.f; t < DroneController::kShotInterval; t += engine::Time::deltaTime)
        ++framesPerShot;
    std::vector<int> gaps;
    int since = 0;
    size_t before = LiveBullets().size();
    for (int frame = 0; frame < 8 * framesPerShot + 2; ++frame) {
        driver.StepFrames(1);
        ++since;
        const std::vector<BulletBot*> bullets = LiveBullets();
        if (bullets.size() > before) {
            gaps.push_back(since);
            since = 0;
            for (BulletBot* b : bullets) {
                EXPECT_FLOAT_EQ(b->bulletCurrentDamage, drone.bulletDamage);
                EXPECT_EQ(b->typeBot, TypeBot::Player);
                // What a bot leaves on a copy before it goes back to the pool.
                b->bulletDamageBase = b->bulletCurrentDamage = 999.f;
                b->typeBot = TypeBot::Pistol;
                b->Kill();
            }
        }
        before = LiveBullets().size();
    }
    ASSERT_GE(gaps.size(), 6u);
    for (size_t i = 1; i < gaps.size(); ++i)
        EXPECT_EQ(gaps[i], framesPerShot) << i;
}

// A win sets the drone free and a search left running ends with its stay in the finding state:
// an enemy coming later is not shot. A defeat stops it; a revive starts the search again.
TEST_F(DroneTest, TheSearchEndsWithItsStateAndARevivedDroneShootsAgain) {
    DroneController& drone = SettledDrone();
    ASSERT_EQ(drone.droneState, DroneState::Finding);
    GameEvent::OnPlayerWin.Invoke();
    EXPECT_EQ(drone.droneState, DroneState::Free);
    Walker(drone.transform().position() + engine::Vector3(15.f, 0.f, 0.f));
    driver.RunSeconds(2.5);
    EXPECT_EQ(drone.droneState, DroneState::Free);

    drone.ChangeState<DroFindingState>();
    driver.StepFrames(1);
    ASSERT_EQ(drone.droneState, DroneState::Attack);
    GameEvent::OnPlayerLose.Invoke();
    EXPECT_EQ(drone.droneState, DroneState::Die);
    driver.RunSeconds(2.0);
    EXPECT_EQ(drone.droneState, DroneState::Die);
    GameEvent::OnRevive.Invoke();
    driver.StepFrames(1);
    EXPECT_EQ(drone.droneState, DroneState::Attack);
}

// After 36000 s of play the drone goes, back to its pool; the next card brings a drone again.
TEST_F(DroneTest, TheDroneGoesAfterItsTimeAndTheNextCardBringsOne) {
    DroneController& drone = SettledDrone();
    drone.liveTime = DroneController::kLifeSeconds - 0.001f;
    director->gameState = GameState::Pausing;
    driver.StepFrames(3);
    EXPECT_TRUE(drone.isAlive()) << "only time in play counts";
    director->gameState = GameState::Playing;
    driver.StepFrames(1);
    EXPECT_FALSE(drone.isAlive());
    DroneController* next = TakeDroneCard();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isAlive());
    EXPECT_EQ(next->droneState, DroneState::Spawn);
}

} // namespace
