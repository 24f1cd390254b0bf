#pragma once

#include "battle/states/IState.h"

#include "framework/content/Item.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <memory>

// The base of the heroes and bots: the state machine they share and the two points the car gives
// each of them (where to walk before jumping in, and the seat). Their states and fighting grow on it.
class CharacterBase : public Mirel_Game::Item {
public:
    engine::Ref<engine::Transform> posMoveToCar;
    engine::Ref<engine::Transform> posIntherCar;
    std::shared_ptr<IState> currentState;
    float timeInstate = 0.f;

    // Resets the time in state, exits the current state, enters the new one. The state being
    // entered or updated stays alive through a nested change.
    virtual void ChangeState(std::shared_ptr<IState> state);
};
