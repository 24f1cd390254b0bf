/*
 * Calls EnterWait once on entry and then stays idle; leaving it takes a ChangeState call, as
 * nothing here ends the rest.
 */
#pragma once

#include "battle/allies/witch/WitchController.h"
#include "battle/states/IState.h"

// Resting after a win or a defeat.
class WitchWaitState final : public IState {
public:
    explicit WitchWaitState(WitchController& owner) : witch(owner) {}

    void EnterState() override { witch.EnterWait(); }
    void UpdateState() override {}
    void ExitState() override {}

    WitchController& witch;
};
