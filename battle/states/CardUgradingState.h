#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// Standing at the station after a win, while the win popup shows.
class CardUgradingState final : public IState {
public:
    explicit CardUgradingState(TrainManager& owner) : car(owner) {}

    void EnterState() override { car.Upgrading(); }
    void UpdateState() override {}
    void ExitState() override {}

    TrainManager& car;
};
