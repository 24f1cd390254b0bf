/*
 * Starts the walk away from the car on entry and steps it each frame; the step itself switches to
 * waving on arrival.
 */
#pragma once

#include "battle/allies/crew/RepairerControl.h"
#include "battle/states/IState.h"

// Getting off and walking to its waving spot.
class GetOffCarSate final : public IState {
public:
    explicit GetOffCarSate(RepairerControl& owner) : repairer(owner) {}

    void EnterState() override { repairer.GetOffTheCar(); }
    void UpdateState() override { repairer.UpdateGetOff(); }
    void ExitState() override {}

    RepairerControl& repairer;
};
