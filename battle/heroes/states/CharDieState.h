/*
 * Runs the owner's Die() once on entry; update and exit are empty, so nothing here ends the state.
 */
#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// The car is lost.
class CharDieState final : public IState {
public:
    explicit CharDieState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.Die(); }
    void UpdateState() override {}
    void ExitState() override {}

    CharacterBase& character;
};
