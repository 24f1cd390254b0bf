/*
 * Starts the run on entry, then drives the car each update; the state itself requests no
 * transition.
 */
#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// Driving along the map.
class CarRunningState final : public IState {
public:
    explicit CarRunningState(TrainManager& owner) : car(owner) {}

    void EnterState() override { car.Running(); }
    void UpdateState() override { car.CarMoving(); }
    void ExitState() override {}

    TrainManager& car;
};
