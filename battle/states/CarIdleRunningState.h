#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// Kept for the enum's sake: no transition leads here.
class CarIdleRunningState final : public IState {
public:
    explicit CarIdleRunningState(TrainManager& owner) : car(owner) {}

    void EnterState() override {}
    void UpdateState() override {}
    void ExitState() override {}

    TrainManager& car;
};
