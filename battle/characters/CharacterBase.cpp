/*
 * Switches states; the clock is already zero when the old state exits.
 */
#include "battle/characters/CharacterBase.h"

void CharacterBase::ChangeState(std::shared_ptr<IState> state) {
    timeInstate = 0.f;
    if (currentState)
        currentState->ExitState();
    currentState = state;
    state->EnterState();
}
