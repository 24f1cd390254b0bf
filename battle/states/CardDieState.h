/*
 * Hands the death to the car once, on entry; updates do nothing and request no transition.
 */
#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// Out of health.
class CardDieState final : public IState {
public:
    explicit CardDieState(TrainManager& owner) : car(owner) {}

    void EnterState() override { car.Die(); }
    void UpdateState() override {}
    void ExitState() override {}

    TrainManager& car;
};
