/*
 * Starts the dive on entry, then counts its own time and hands over to the search at
 * kSpawnSeconds.
 */
#pragma once

#include "battle/allies/drone/DroFindingState.h"
#include "battle/allies/drone/DroneController.h"

#include "engine/core/Time.h"

// Diving in from above the car; searching after a second.
class DroSpawnState final : public IState {
public:
    explicit DroSpawnState(DroneController& owner) : drone(owner) {}

    void EnterState() override { drone.Spawn(); }
    void UpdateState() override {
        // Counts from zero, because ChangeState clears it before entry.
        drone.timeInState += engine::Time::deltaTime;
        if (drone.timeInState >= DroneController::kSpawnSeconds)
            drone.ChangeState<DroFindingState>();
    }
    void ExitState() override {}

    DroneController& drone;
};
