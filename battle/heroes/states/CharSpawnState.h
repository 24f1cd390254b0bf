#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// Just spawned, before any hook has run.
class CharSpawnState final : public IState {
public:
    explicit CharSpawnState(CharacterBase& owner) : character(owner) {}

    void EnterState() override {}
    void UpdateState() override {}
    void ExitState() override {}

    CharacterBase& character;
};
