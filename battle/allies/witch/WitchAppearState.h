/*
 * Passes entry and updates on to the witch; leaving needs no work, and UpdateSpawn itself moves
 * her on to the search.
 */
#pragma once

#include "battle/allies/witch/WitchController.h"
#include "battle/states/IState.h"

// Coming on the scene: her spawn clip.
class WitchAppearState final : public IState {
public:
    explicit WitchAppearState(WitchController& owner) : witch(owner) {}

    void EnterState() override { witch.EnterSpawn(); }
    void UpdateState() override { witch.UpdateSpawn(); }
    void ExitState() override {}

    WitchController& witch;
};
