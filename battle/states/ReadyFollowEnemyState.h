#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// The collection mode's start: mirrored, then straight on to the start run.
class ReadyFollowEnemyState final : public IState {
public:
    explicit ReadyFollowEnemyState(TrainManager& owner) : car(owner) {}

    void EnterState() override { car.EnterReadyFollowEnemy(); }
    void UpdateState() override {}
    void ExitState() override {}

    TrainManager& car;
};
