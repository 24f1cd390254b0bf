#pragma once

#include "battle/allies/drone/DroneController.h"

// Looking for an enemy to shoot; the search ends with the state.
class DroFindingState final : public IState {
public:
    explicit DroFindingState(DroneController& owner) : drone(owner) {}

    void EnterState() override { drone.FindingZombie(); }
    void UpdateState() override {}
    void ExitState() override { drone.StopFinding(); }

    DroneController& drone;
};
