/*
 * Starts the wave on entry and does nothing afterwards; this state never moves the member on by
 * itself.
 */
#pragma once

#include "battle/allies/crew/RepairerControl.h"
#include "battle/states/IState.h"

// Waving the car goodbye.
class WavingState final : public IState {
public:
    explicit WavingState(RepairerControl& owner) : repairer(owner) {}

    void EnterState() override { repairer.Waving(); }
    void UpdateState() override {}
    void ExitState() override {}

    RepairerControl& repairer;
};
