#pragma once

#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"
#include "battle/states/CarRunningState.h"
#include "battle/states/FightingBossState.h"
#include "battle/states/IState.h"
#include "engine/core/Time.h"

// Knocked by an attack: the hit clip plays at 1.5 times its speed, then the car drives (or fights) on.
class CarHitState final : public IState {
public:
    explicit CarHitState(TrainManager& owner) : car(owner) {}

    void EnterState() override { car.GetHit(); }
    void UpdateState() override {
        car.timeInstate += engine::Time::deltaTime;
        const bool boss = GlobalData::gameMode == GameMode::BossWorld;
        if (car.timeInstate >= HitLength()) {
            if (boss)
                car.ChangeState<FightingBossState>();
            else
                car.ChangeState<CarRunningState>();
        }
        if (!boss)
            car.CarMoving();
    }
    void ExitState() override {}

    TrainManager& car;

private:
    // The hit clip that plays, at the 1.5 times speed it is played at.
    float HitLength() const {
        const CharacterAnim* a = car.characterAnim.get();
        return a ? a->PlayingDuration(1.5f) : 0.f;
    }
};
