/*
 * Publishes per-frame scroll steps for three layers and returns the tile to its pool once the
 * camera has left it behind. Each update finds the car if needed, sets the steps, then tests the
 * distance. A missing camera skips only that test.
 */
#include "battle/scenery/BackGroundItem.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"

#include "framework/BaseScene.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void BackGroundItem::Start() {
    if (GameManager* director = GameManager::Instance())
        _trainManager = director->trainManager;
}

void BackGroundItem::Update() {
    // Start may have found no director or no car yet, so the lookup repeats until it succeeds.
    if (!_trainManager)
        if (GameManager* director = GameManager::Instance())
            _trainManager = director->trainManager;
    TrainManager* car = _trainManager.get();
    // The layers scroll only while the car drives and time runs.
    if (car && car->IsMoving && engine::Time::timeScale > 0.f) {
        MoveNear = _movingNearSpeed * engine::Time::fixedDeltaTime;
        MoveMid = _movingMidSpeed * engine::Time::fixedDeltaTime;
        MoveFar = _movingFarSpeed * engine::Time::fixedDeltaTime;
    } else {
        MoveNear = MoveMid = MoveFar = 0.f;
    }
    Vardo::Core::BaseScene* scene = Vardo::Core::BaseScene::Instance();
    engine::Camera* camera = scene ? scene->GameCamera.get() : nullptr;
    if (!camera)
        return;
    float cx = camera->transform().position().x;
    float x = transform().position().x;
    // With the camera at x = 100, collecting fuel kills tiles below 40, other modes those above
    // 160.
    bool behind =
        GlobalData::gameMode == GameMode::CollectFuel ? x < cx - kBehindCamera : x > cx + kBehindCamera;
    // Tiles are pooled: killed back to the pool, never destroyed.
    if (behind)
        Kill();
}
