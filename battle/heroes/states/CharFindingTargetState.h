#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// Looking for an enemy to shoot (bots; the player hero waits here after a stun).
class CharFindingTargetState final : public IState {
public:
    explicit CharFindingTargetState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.FindingTarget(); }
    void UpdateState() override {}
    void ExitState() override {}

    CharacterBase& character;
};
