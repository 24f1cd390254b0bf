#pragma once

#include "battle/GameState.h"

#include "framework/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

class CameraFollow;
class EnemyBase;
class TrainManager;

// The battle director. This is the shared battle state the car and its states read and write; the
// director's own operations (mode starts, waves, win and loss) grow on it.
class GameManager : public Singleton<GameManager> {
public:
    GameState gameState = GameState::Free;
    std::vector<engine::Ref<EnemyBase>> listEnemy;
    engine::Ref<TrainManager> trainManager;
    engine::Ref<CameraFollow> cam;
    engine::Ref<CameraFollow> UIcam;
    // The rest stop or gas station the car is driving to; null when none is placed.
    engine::Ref<engine::GameObject> upgradePlace;
    bool isGoingToStation = false;
    bool isWaitingForUpgrade = false;
    bool isAutoPlay = false;
    int starAmount = 0;
    // Talent sums, worked out at the battle's start.
    float hpTalent = 0.f;
    float healingTalent = 0.f;
};
