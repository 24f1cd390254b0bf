/*
 * Starts the repair pose and sparks on entry and puts the sparks out on exit, so the next state
 * does not inherit them.
 */
#pragma once

#include "battle/allies/crew/RepairerControl.h"
#include "battle/states/IState.h"

// Repairing the car at its spot.
class FixingState final : public IState {
public:
    explicit FixingState(RepairerControl& owner) : repairer(owner) {}

    void EnterState() override { repairer.Fix(); }
    void UpdateState() override {}
    void ExitState() override { repairer.HideEffectFix(); }

    RepairerControl& repairer;
};
