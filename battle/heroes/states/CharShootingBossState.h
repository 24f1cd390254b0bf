/*
 * Passes entry, every update and exit on to the owner's three boss-shooting methods; the class
 * itself keeps nothing but the reference to that owner.
 */
#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/states/IState.h"

// Shooting at the stand-alone world boss.
class CharShootingBossState final : public IState {
public:
    explicit CharShootingBossState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.EnterShootingBoss(); }
    void UpdateState() override { character.UpdateShootingBoss(); }
    void ExitState() override { character.ExitShootingBoss(); }

    CharacterBase& character;
};
