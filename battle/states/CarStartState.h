#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// The home face: the car stands at the station with its crew beside it.
class CarStartState final : public IState {
public:
    explicit CarStartState(TrainManager& owner) : car(owner) {}

    void EnterState() override { car.CarStart(); }
    void UpdateState() override {}
    void ExitState() override {}

    TrainManager& car;
};
