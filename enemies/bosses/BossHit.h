#pragma once

class EnemyBase;
class TrainManager;

// The ways a boss's blow reaches the car.
namespace BossHit {

// The blow as a knock: the car's hit state, or only the damage while it is in it already.
void Knock(TrainManager& car, float damage);
// The damage alone, the car's state untouched.
void Damage(TrainManager& car, float damage);
// A boss's life ends or its copy goes back to the pool: its tweens stop with it.
void StopTweens(EnemyBase& boss);

} // namespace BossHit
