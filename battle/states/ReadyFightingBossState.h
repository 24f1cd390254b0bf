#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// The boss mode's set-up: the car stands with its gun.
class ReadyFightingBossState final : public IState {
public:
    explicit ReadyFightingBossState(TrainManager& owner) : car(owner) {}

    void EnterState() override { car.ReadyFightingBoss(); }
    void UpdateState() override {}
    void ExitState() override {}

    TrainManager& car;
};
