/*
 * Calls the owner's Reload() on entry, then adds frame time to the owner's timeInstate until the
 * clip's duration is reached and the search state takes over.
 */
#pragma once

#include "battle/characters/CharacterAnim.h"
#include "battle/heroes/CharacterBase.h"
#include "battle/heroes/states/CharFindingTargetState.h"
#include "battle/states/IState.h"

#include "engine/core/Time.h"

// Reloading for one idle clip, then looking for a target again.
class CharReloadState final : public IState {
public:
    explicit CharReloadState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.Reload(); }
    void UpdateState() override {
        character.timeInstate += engine::Time::deltaTime;
        const CharacterAnim* a = character.anim.get();
        // Without an anim the wait is zero, so the first update already changes state.
        if (character.timeInstate >= (a ? a->PlayingDuration(1.f) : 0.f))
            character.ChangeState<CharFindingTargetState>();
    }
    void ExitState() override {}

    CharacterBase& character;
};
