/*
 * Stops the car and centres the camera offset horizontally, then waits for a change of state from
 * outside its update.
 */
#pragma once

#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"
#include "battle/states/IState.h"

// Standing at a rest stop while the booster choice is made.
class CarStopState final : public IState {
public:
    explicit CarStopState(TrainManager& owner) : car(owner) {}

    void EnterState() override {
        car.Stop();
        TrainManager::SetCameraOffset({0.f, 4.f, 0.f});
    }
    void UpdateState() override {}
    void ExitState() override {
        // Entry replaced the offset, so leaving sets the mode's own: x is 15 when collecting fuel,
        // otherwise 9.
        TrainManager::SetCameraOffset(GlobalData::gameMode == GameMode::CollectFuel
                                          ? engine::Vector3(15.f, 4.f, 0.f)
                                          : engine::Vector3(9.f, 4.f, 0.f));
    }

    TrainManager& car;
};
