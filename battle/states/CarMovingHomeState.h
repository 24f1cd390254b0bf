/*
 * Entry starts the trip and centres the camera offset horizontally, updates drive the car, and
 * exit divides MaxSpeed by 1.5, once per entry.
 */
#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// The win drive to the station.
class CarMovingHomeState final : public IState {
public:
    explicit CarMovingHomeState(TrainManager& owner) : car(owner) {}

    void EnterState() override {
        car.MovingHome();
        TrainManager::SetCameraOffset({0.f, 4.f, 0.f});
    }
    void UpdateState() override { car.CarMoving(); }
    void ExitState() override { car.MaxSpeed /= 1.5f; }

    TrainManager& car;
};
