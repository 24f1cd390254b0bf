#pragma once

#include "battle/allies/crew/RepairerControl.h"
#include "battle/states/IState.h"

// Walking from where it was emitted to its working spot at the car.
class MovingToCarState final : public IState {
public:
    explicit MovingToCarState(RepairerControl& owner) : repairer(owner) {}

    void EnterState() override { repairer.RepairerMovingToFix(); }
    void UpdateState() override {}
    void ExitState() override { repairer.StopMovingToFix(); }

    RepairerControl& repairer;
};
