/*
 * Passes entry, updates and exit on to the witch; the exit matters, as it puts out the beams that
 * the entry lit.
 */
#pragma once

#include "battle/allies/witch/WitchController.h"
#include "battle/states/IState.h"

// Burning her target with both beams.
class WitchAttackState final : public IState {
public:
    explicit WitchAttackState(WitchController& owner) : witch(owner) {}

    void EnterState() override { witch.EnterAttack(); }
    void UpdateState() override { witch.UpdateAttack(); }
    void ExitState() override { witch.ExitAttack(); }

    WitchController& witch;
};
