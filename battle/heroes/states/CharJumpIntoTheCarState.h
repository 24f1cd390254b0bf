#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// The jump onto the seat; landing calls the owner's OnGetInTheCar.
class CharJumpIntoTheCarState final : public IState {
public:
    explicit CharJumpIntoTheCarState(CharacterBase& owner) : character(owner) {}

    void EnterState() override {
        character.CharJumpIntoTheCarState();
        character.JumpIntoTheCar();
    }
    void UpdateState() override {}
    void ExitState() override {}

    CharacterBase& character;
};
