#include "enemies/EnemyFlyNearController.h"

#include "enemies/states/EnemyStates.h"

void EnemyFlyNearController::HandleEvent(const std::string& name) {
    // Its strikes land on the car directly, as a walker's do.
    EnemyBase::HandleEvent(name);
}

void EnemyFlyNearController::UpdateFollowCar() {
    if (StepChase())
        ChangeState<FlyToHitCar>();
}

void EnemyFlyNearController::ExitAttack() {
    speed -= kDiveEndSlowdown;
}

void EnemyFlyNearController::EnterDie() {
    EnemyBase::EnterDie();
    FallDead();
}
