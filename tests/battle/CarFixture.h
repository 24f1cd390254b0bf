/*
 * Sets up a battle that tests advance frame by frame through the driver. SetUp leaves a stage with
 * no car; Car() then emits one and hands it to the director, and Enemy() adds targets to the
 * director's list. Game mode is global and can be changed before Car() is called.
 */
#pragma once

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/boosters/BoosterManager.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterSkin.h"
#include "battle/hud/PlayingPanelController.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/content/ContentPoolable.h"

#include "profile/User.h"

#include "support/TempDataDir.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/runtime/Driver.h"

#include <gtest/gtest.h>

#include <memory>

namespace cartest {

// A battle's bare stage: the profile, the director's shared state, the booster registry, the HUD
// and the content registry, then the car "Car/car_1" emitted as the director does.
class CarTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        engine::Application::SetPersistentDataPath(dir.path());
        backend = engine::Backend::Create(engine::BackendKind::None);
        User::Instance().Init();
        // The mode is global and outlives a test, so one that ends in BossWorld would otherwise
        // pass it on to the next.
        GlobalData::gameMode = GameMode::Normal;
        engine::SceneManager::ActiveOrDefault();
        engine::GameObject* root = engine::GameObject::Create("Battle");
        director = root->AddComponent<GameManager>();
        director->gameState = GameState::Playing;
        boosters = root->AddComponent<BoosterManager>();
        hud = engine::Templates::Build("PlayingPanelController").GetComponent<PlayingPanelController>();
        engine::Templates::Build("ContentPoolable");
        driver.StepFrames(1);
    }

    // The car at full health `hp` with that defence; its first frame has run.
    TrainManager& Car(float hp = 300.f, float def = 0.f) {
        // Written before the emit because the car takes its health from the profile: Car(300.f)
        // hit twice for 10 ends at 280. A second call replaces the pointers here and in the
        // director but does not destroy the earlier car.
        User::Instance().Car()->hp = hp;
        User::Instance().Car()->def = def;
        car = dynamic_cast<TrainManager*>(Talven::GameCore::ContentPoolable::Emit(ItemID::car_1));
        EXPECT_NE(car, nullptr);
        // Set before the step below, so the director already points at the car during that frame.
        director->trainManager = car;
        driver.StepFrames(1);
        return *car;
    }

    // Appends to the list, so the order of calls is the list order that searches see. No frame is
    // run here.
    EnemyBase& Enemy(engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->transform().SetPosition(at);
        auto* enemy = go->AddComponent<EnemyBase>();
        director->listEnemy.push_back(enemy);
        return *enemy;
    }

    // Members are destroyed in reverse order, so the directory outlasts the driver and the
    // backend.
    railfort::testing::TempDataDir dir;
    std::unique_ptr<engine::Backend> backend;
    engine::Driver driver;
    GameManager* director = nullptr;
    BoosterManager* boosters = nullptr;
    PlayingPanelController* hud = nullptr;
    TrainManager* car = nullptr;
};

} // namespace cartest
