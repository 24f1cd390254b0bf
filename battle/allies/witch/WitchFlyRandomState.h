/*
 * Passes entry on to EnterFlyRandom and adds no per-frame work; the witch is kept by reference, so
 * she must outlive it.
 */
#pragma once

#include "battle/allies/witch/WitchController.h"
#include "battle/states/IState.h"

// Flying about with no target.
class WitchFlyRandomState final : public IState {
public:
    explicit WitchFlyRandomState(WitchController& owner) : witch(owner) {}

    void EnterState() override { witch.EnterFlyRandom(); }
    void UpdateState() override {}
    void ExitState() override {}

    WitchController& witch;
};
