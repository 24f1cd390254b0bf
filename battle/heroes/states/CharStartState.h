#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// Standing beside the car on the home face, or on the seat before the battle starts.
class CharStartState final : public IState {
public:
    explicit CharStartState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.CharStart(); }
    void UpdateState() override {}
    void ExitState() override {}

    CharacterBase& character;
};
