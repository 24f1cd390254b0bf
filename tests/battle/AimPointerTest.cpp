#include "battle/GameManager.h"
#include "battle/car/TrainManager.h"
#include "battle/gun/GunItem.h"
#include "battle/gun/RotateAndDragOnMouseClick.h"

#include "enemies/EnemyBase.h"
#include "enemies/bosses/BossPace.h"

#include "framework/DataPersistent.h"
#include "framework/GameEvent.h"
#include "framework/GameScene.h"

#include "home/HomePanelController.h"

#include "profile/User.h"

#include "support/TempDataDir.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The whole game, headless, from a fresh start: the first battle, with the scene's aim surface.
class AimPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 9, 0, 0));
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        backend = engine::Backend::Create(engine::BackendKind::None);
        engine::SceneManager::LoadScene(engine::SceneManager::startScene());
        ASSERT_TRUE(StepUntil(
            [] { return GameManager::HasInstance() && GameManager::Instance()->trainManager; }, 20.0));
        director = GameManager::Instance();
        car = director->trainManager.get();
        checker = GameScene::main()->checker.get();
        ASSERT_NE(checker, nullptr);
    }

    bool StepUntil(const std::function<bool()>& test, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (test())
                return true;
            driver.StepFrames(1);
        }
        return test();
    }

    // Into the battle with the car driving and its gun aboard; the aiming hint is skipped.
    void Playing() {
        User::Instance().Item(ItemID::TutGamePlay) = 1;
        ASSERT_TRUE(StepUntil(
            [&] { return director->gameState == GameState::Playing && car->IsMoving && car->playerGun; },
            10.0));
        gun = car->playerGun.get();
    }

    engine::Vector3 World(engine::Vector2 screen) const {
        engine::Vector3 w = checker->_uiCamera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
        return {w.x, w.y, 0.f};
    }
    engine::Vector3 Crosshair() const { return checker->GunPointer->position(); }

    railfort::testing::TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
    GameManager* director = nullptr;
    TrainManager* car = nullptr;
    GunItem* gun = nullptr;
    RotateAndDragOnMouseClick* checker = nullptr;
};

void ExpectNear(engine::Vector3 a, engine::Vector3 b, float within = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, within);
    EXPECT_NEAR(a.y, b.y, within);
}

// The first touch of the first battle ends its slow motion and its hint for good, before the car
// has set off too, and the profile keeps that.
TEST_F(AimPointerTest, TheFirstTouchEndsTheTutorialSlowMotionEvenBeforeTheCarDrives) {
    ASSERT_EQ(User::Instance().Item(ItemID::TutPlay), 0);
    // The home face has gone; the battle goes on under the hint.
    ASSERT_TRUE(StepUntil([] { return !GameScene::main()->homePanel->gameObject().activeSelf(); }, 10.0));
    car->IsMoving = false;
    director->TimeGameTut();
    director->isTutPlayAtive = true;
    director->TutGamePlay->SetActive(true);
    engine::Input::QueuePointerDown({960.f, 540.f});
    driver.StepFrames(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FALSE(director->isTutPlayAtive);
    EXPECT_FALSE(director->TutGamePlay->activeSelf());
    EXPECT_EQ(User::Instance().Item(ItemID::TutPlay), 1);
    // A car that has not set off does not start firing.
    EXPECT_TRUE(car->StartShootings);
    engine::Input::QueuePointerUp({960.f, 540.f});
    driver.StepFrames(1);
    ASSERT_TRUE(DataPersistent::Flush());
    const auto saved = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->items.at(ItemID::TutPlay), 1);
}

// With a booster panel up, a touch starts the firing but the crosshair and the aim stay put.
TEST_F(AimPointerTest, ATouchUnderABlockedPointerStartsFiringOnly) {
    Playing();
    // Both ride along: the crosshair with the camera, the aim with the gun.
    const engine::Vector3 crosshair = checker->GunPointer->localPosition();
    const engine::Vector3 aim = gun->posAimTarget->localPosition();
    director->isBlockPointer = true;
    engine::Input::QueuePointerDown({1700.f, 900.f});
    driver.StepFrames(1);
    EXPECT_FALSE(car->StartShootings);
    EXPECT_TRUE(gun->gunFlash->activeSelf());
    ExpectNear(checker->GunPointer->localPosition(), crosshair);
    ExpectNear(gun->posAimTarget->localPosition(), aim);
    engine::Input::QueuePointerMove({1500.f, 200.f});
    driver.StepFrames(1);
    ExpectNear(checker->GunPointer->localPosition(), crosshair);
    ExpectNear(gun->posAimTarget->localPosition(), aim);
    engine::Input::QueuePointerUp({1500.f, 200.f});
    driver.StepFrames(1);
}

// A drag walks the crosshair toward the finger, 50 times the frame time a step, and sets the aim
// under the finger; the barrel follows.
TEST_F(AimPointerTest, ADragWalksTheCrosshairAndTurnsTheBarrel) {
    Playing();
    engine::Input::QueuePointerDown({1200.f, 500.f});
    driver.StepFrames(1);
    EXPECT_FALSE(car->StartShootings);
    EXPECT_TRUE(checker->isDragging);
    EXPECT_FALSE(checker->isAutoAim);
    ExpectNear(Crosshair(), World({1200.f, 500.f}));
    // On the screen, that is about the camera the crosshair rides with.
    const engine::Transform& camera = checker->_uiCamera->transform();
    const engine::Vector3 from = checker->GunPointer->localPosition();
    engine::Input::QueuePointerMove({1700.f, 1000.f});
    driver.StepFrames(1);
    const engine::Vector3 finger = World({1700.f, 1000.f});
    const engine::Vector3 onScreen = camera.InverseTransformPoint(finger);
    const float step = static_cast<float>(kFrame) * RotateAndDragOnMouseClick::kFollow;
    ExpectNear(checker->GunPointer->localPosition(), from + (onScreen - from) * step);
    // The aim rides with the car, which has driven on since.
    ExpectNear(gun->posAimTarget->position(), finger, 0.2f);
    driver.StepFrames(2);
    const engine::Vector3 muzzle = gun->muzzleFlash->position();
    const float toFinger = std::atan2(finger.y - muzzle.y, finger.x - muzzle.x) * 57.29578f;
    EXPECT_NEAR(gun->muzzleFlash->eulerAngles().z, toFinger, 1.5f);
    engine::Input::QueuePointerUp({1700.f, 1000.f});
    driver.StepFrames(1);
    EXPECT_FALSE(checker->isDragging);
    EXPECT_TRUE(checker->isAutoAim);
}

// In auto-play the crosshair sits over the car's target: 3 above one higher than 1, 1 above a low
// one, none for a target above height 8.
TEST_F(AimPointerTest, TheAutoAimTakesTargetsUpToHeightEight) {
    Playing();
    director->isAutoPlay = true;
    engine::GameObject* go = engine::GameObject::Create("Enemy");
    auto* enemy = go->AddComponent<EnemyBase>();
    enemy->enemyState = EnemyState::FollowCar;
    car->target = enemy;
    const float x = car->transform().position().x + 12.f;
    struct Case {
        float height;
        bool aimed;
        float crosshairY;
    } cases[] = {{8.f, true, 11.f}, {0.5f, true, 1.5f}, {8.01f, false, 1.5f}, {1.01f, true, 4.01f}};
    for (const Case& c : cases) {
        go->transform().SetPosition({x, c.height, 0.f});
        driver.StepFrames(1);
        car->target = enemy;
        driver.StepFrames(1);
        EXPECT_NEAR(Crosshair().y, c.crosshairY, 0.05f) << c.height;
        if (c.aimed)
            ExpectNear(gun->posAimTarget->position(), Crosshair(), 0.2f);
    }
    // The car has no target: the crosshair stays.
    car->target = nullptr;
    go->transform().SetPosition({x, 3.f, 0.f});
    driver.StepFrames(1);
    EXPECT_NEAR(Crosshair().y, 4.01f, 0.05f);
}

// A standing boss called into the driving first battle keeps its seat beside the car, in the gun's
// reach: on auto-play the gun and the bots shoot it down with the walkers, and as the last of the
// level's foes its death wins the level.
TEST_F(AimPointerTest, AStandingBossRidesAlongAndIsShotDownForTheWin) {
    Playing();
    director->isAutoPlay = true;
    GameEvent::OnShootingAuto.Invoke();
    director->SpawnOne(ItemID::boss_toilet, 0);
    director->totalEnemyInLevel += 1;
    EnemyBase* boss = director->listEnemy.back().get();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->id, ItemID::boss_toilet);
    float worst = 0.f;
    double alive = 0.0;
    const bool won = StepUntil(
        [&] {
            if (boss->enemyState != EnemyState::Die && boss->gameObject().activeSelf()) {
                alive += kFrame;
                const engine::Vector3 seat = car->transform().position() + BossPace::kFightingOffset;
                if (alive > 5.0)
                    worst = std::max(worst, (boss->transform().position() - seat).magnitude());
            }
            return director->gameState == GameState::Win;
        },
        240.0);
    ASSERT_TRUE(won) << "the toilet at " << boss->health << " of " << boss->healthBase;
    EXPECT_NE(boss->enemyState, EnemyState::Free);
    EXPECT_LE(worst, 0.5f);
}

} // namespace
