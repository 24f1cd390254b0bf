/*
 * Sets the car up for the fight on entry; updates do nothing, so this state never calls CarMoving.
 */
#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// Standing and fighting the boss.
class FightingBossState final : public IState {
public:
    explicit FightingBossState(TrainManager& owner) : car(owner) {}

    void EnterState() override { car.EnterFightingBoss(); }
    void UpdateState() override {}
    void ExitState() override {}

    TrainManager& car;
};
