#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// A knock the heroes take no action on.
class CharHitState final : public IState {
public:
    explicit CharHitState(CharacterBase& owner) : character(owner) {}

    void EnterState() override {}
    void UpdateState() override {}
    void ExitState() override {}

    CharacterBase& character;
};
