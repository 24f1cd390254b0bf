/*
 * Forwards entry to the controller's EnterFinding and leaves update and exit empty, so this state
 * holds no search data itself.
 */
#pragma once

#include "battle/allies/witch/WitchController.h"
#include "battle/states/IState.h"

// Looking for an enemy in range.
class WitchFindingState final : public IState {
public:
    explicit WitchFindingState(WitchController& owner) : witch(owner) {}

    void EnterState() override { witch.EnterFinding(); }
    void UpdateState() override {}
    void ExitState() override {}

    WitchController& witch;
};
