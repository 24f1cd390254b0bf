#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// On the seat with nothing to do (the player hero waits for the gun here).
class CharFreeState final : public IState {
public:
    explicit CharFreeState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.Free(); }
    void UpdateState() override {}
    void ExitState() override {}

    CharacterBase& character;
};
