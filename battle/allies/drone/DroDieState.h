#pragma once

#include "battle/allies/drone/DroneController.h"

// The car is lost: the drone stops until a revive.
class DroDieState final : public IState {
public:
    explicit DroDieState(DroneController& owner) : drone(owner) {}

    void EnterState() override { drone.Die(); }
    void UpdateState() override {}
    void ExitState() override {}

    DroneController& drone;
};
