#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// Driving faster to a rest stop; the speed bonus lasts as long as the state.
class CarMovingToUpgradeState final : public IState {
public:
    explicit CarMovingToUpgradeState(TrainManager& owner) : car(owner) {}

    void EnterState() override {
        car.MovingToStation();
        TrainManager::SetCameraOffset({0.f, 4.f, 0.f});
    }
    void UpdateState() override { car.CarMoving(); }
    void ExitState() override { car.MaxSpeed /= 1.5f; }

    TrainManager& car;
};
