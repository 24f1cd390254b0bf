#pragma once

#include "battle/allies/drone/DroneController.h"

// The battle is won: the drone only hovers.
class DroFreeState final : public IState {
public:
    explicit DroFreeState(DroneController& owner) : drone(owner) {}

    void EnterState() override { drone.Free(); }
    void UpdateState() override {}
    void ExitState() override {}

    DroneController& drone;
};
