#pragma once

#include "battle/car/TrainManager.h"
#include "battle/states/CarRunningState.h"
#include "battle/states/IState.h"
#include "engine/core/Time.h"

// Pulling away: the start clip plays, then the car runs.
class CarStartRunState final : public IState {
public:
    explicit CarStartRunState(TrainManager& owner) : car(owner) {}

    void EnterState() override { car.StartRun(); }
    void UpdateState() override {
        car.timeInstate += engine::Time::deltaTime;
        if (car.timeInstate >= StartLength())
            car.ChangeState<CarRunningState>();
        car.CarMoving();
    }
    void ExitState() override {}

    TrainManager& car;

private:
    // The start clip that plays (whichever variant was drawn) at speed 1.
    float StartLength() const {
        const CharacterAnim* a = car.characterAnim.get();
        return a ? a->PlayingDuration(1.f) : 0.f;
    }
};
