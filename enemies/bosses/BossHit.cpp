/*
 * Stores the damage on the car, then lets the car's own hit code or hit state apply it; it also
 * ends a boss's tweens.
 */
#include "enemies/bosses/BossHit.h"

#include "enemies/EnemyBase.h"

#include "battle/car/TrainManager.h"
#include "battle/states/CarHitState.h"

#include "engine/tween/Tween.h"

namespace BossHit {

void Knock(TrainManager& car, float damage) {
    // Set first, since neither call below carries the amount.
    car.damageGiven = damage;
    if (car.carState == CarState::Hit)
        car.GetHitBullet();
    else
        car.ChangeState<CarHitState>();
}

void Damage(TrainManager& car, float damage) {
    car.damageGiven = damage;
    car.GetHitBullet();
}

void StopTweens(EnemyBase& boss) {
    engine::Tween::KillTarget(boss.transform());
}

} // namespace BossHit
