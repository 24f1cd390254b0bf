/*
 * Passes the attack to the drone: sound on at entry, aiming and shots each frame, sound off at
 * exit.
 */
#pragma once

#include "battle/allies/drone/DroneController.h"

// Shooting its target.
class DroAttackState final : public IState {
public:
    explicit DroAttackState(DroneController& owner) : drone(owner) {}

    void EnterState() override { drone.Attack(); }
    void UpdateState() override { drone.UpdateAttack(); }
    void ExitState() override { drone.ExitAttack(); }

    DroneController& drone;
};
