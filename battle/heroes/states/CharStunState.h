/*
 * Forwards entry, update and exit to the owner's stun methods; no timer or state change is made in
 * this class.
 */
#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// Frozen by the ice shot.
class CharStunState final : public IState {
public:
    explicit CharStunState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.EnterStun(); }
    void UpdateState() override { character.UpdateStun(); }
    void ExitState() override { character.ExitStun(); }

    CharacterBase& character;
};
