#pragma once

#include "battle/heroes/CharacterBase.h"
#include "battle/heroes/states/CharJumpIntoTheCarState.h"
#include "battle/states/IState.h"

// Walking from beside the car to the point below its seat, then jumping in.
class CharMovingToCarState final : public IState {
public:
    explicit CharMovingToCarState(CharacterBase& owner) : character(owner) {}

    void EnterState() override { character.MovingToCar(); }
    void UpdateState() override {
        if (character.WalkToCar())
            character.ChangeState<CharJumpIntoTheCarState>();
    }
    void ExitState() override {}

    CharacterBase& character;
};
