/*
 * Calls the owner's Victory() once on entry; with update and exit empty, the state never leaves by
 * itself.
 */
#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// The battle is won: cheering.
class CharVictoryState final : public IState {
public:
    explicit CharVictoryState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.Victory(); }
    void UpdateState() override {}
    void ExitState() override {}

    CharacterBase& character;
};
