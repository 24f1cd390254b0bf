/*
 * Flies at the car in a loop of rise, chase, attack and random drift. EnterSpawn starts a height
 * tween that leads to FollowCar when it completes, while UpdateSpawn moves the flyer toward the
 * car. During an attack it matches the car's pace, fires on the "attack_tracking" event and leaves
 * for FlyRandomState when the clip's time is up. In CollectFuel it starts in LeaveTheCarState
 * instead, with no rise.
 */
#include "enemies/EnemyFlyController.h"

#include "enemies/states/EnemyStates.h"

#include "battle/GlobalData.h"
#include "battle/bullets/BulletEnemyFly.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"

#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float kRiseSeconds = 1.f;
constexpr int kRiseLow = 4;
constexpr int kRiseHigh = 7;
// Compared with the distance to the car in UpdateLeaveTheCar, so it is a length in world units and
// not a speed.
constexpr float kRetreatPace = 20.f;
constexpr float kPuffAbove = 2.f;
constexpr float kPuffScale = 2.f;

} // namespace

void EnemyFlyController::OnEnable() {
    EnemyBase::OnEnable();
    attackSoundFx = "enemyatkfly";
    if (GlobalData::gameMode == GameMode::CollectFuel)
        ChangeState<LeaveTheCarState>();
    else
        ChangeState<SpawnState>();
}

void EnemyFlyController::EnterSpawn() {
    enemyState = EnemyState::Spawn;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, false, 1.f, false);
    SetCollider(false);
    // The + 1 lets kRiseHigh itself be drawn, which gives a whole height of 4, 5, 6 or 7.
    auto height = static_cast<float>(engine::Random::Range(kRiseLow, kRiseHigh + 1));
    // The tween runs apart from the state, so its callback checks again: a flyer that died, won or
    // went inert during the rise must not start a chase.
    engine::Tween::MoveY(transform(), height, kRiseSeconds).OnComplete([this] {
        if (enemyState != EnemyState::Die && enemyState != EnemyState::Win && !isInert())
            ChangeState<FollowCar>();
    });
}

void EnemyFlyController::UpdateSpawn() {
    if (target)
        MoveToward(ChasePoint(), speed + SpeedGrowingUp);
}

void EnemyFlyController::EnterAttack() {
    EnemyBase::EnterAttack();
    // UpdateAttack adds SpeedGrowingUp back, so the two cancel and the flyer moves at the car's
    // MaxSpeed. With MaxSpeed 10 and growth 2, speed is 8 and the step uses 10.
    if (const TrainManager* car = target.get())
        speed = car->MaxSpeed - SpeedGrowingUp;
}

void EnemyFlyController::UpdateAttack() {
    EnemyBase::UpdateAttack();
    if (enemyState != EnemyState::Attack || !target)
        return;
    MoveToward(ChasePoint(), speed + SpeedGrowingUp);
    timeInState += engine::Time::deltaTime;
    CharacterAnim* a = anim.get();
    // A slowed clip needs more time: one of 1 second at play speed 0.5 ends after 2 seconds.
    // Without an animator the speed counts as 1.
    float playSpeed = a ? a->TimeScale() : 1.f;
    // A stopped clip never ends its attack.
    if (playSpeed > 0.f && timeInState >= ClipLength(AnimID::attack_1, 1.f) / playSpeed)
        ChangeState<FlyRandomState>();
}

void EnemyFlyController::HandleEvent(const std::string& name) {
    if (name == "attack_tracking" && !isInert() && isActiveAndEnabled() && enemyState != EnemyState::Die)
        Shoot();
}

void EnemyFlyController::Shoot() {
    TrainManager* car = target.get();
    engine::Transform* muzzle = bulletPos.get();
    if (!car || !muzzle)
        return;
    // The cast gives null both for a failed Emit and for an item of another type, and then no shot
    // is fired.
    if (auto* shot = dynamic_cast<BulletEnemyFly*>(
            Talven::GameCore::ContentPoolable::Emit(ItemID::bullet_enemy_fly))) {
        shot->transform().SetParent(nullptr);
        shot->transform().SetPosition(muzzle->position());
        // Parented to the car once placed at the muzzle, so the shot travels along with it. Moving
        // starts after both are set.
        shot->transform().SetParent(&car->transform());
        shot->Moving();
    }
    if (Mirel_Game::Item* flash = Talven::GameCore::ContentPoolable::Emit(ItemID::gun_flash_4)) {
        flash->transform().SetLocalScale({-1.f, 1.f, 1.f});
        flash->transform().SetParent(&car->transform());
        flash->transform().SetPosition(muzzle->position());
    }
}

void EnemyFlyController::UpdateLeaveTheCar() {
    // The goal is taken 5 units to the right of the flyer's own position on every update, so it
    // moves on as the flyer does.
    MoveToward(transform().position() + engine::Vector3(5.f, 0.f, 0.f), speed);
    // Within 20 units of the car the flyer takes on the car's MaxSpeed, and it keeps that speed
    // here even when the gap grows again.
    if (TrainManager* car = target.get();
        car && (car->transform().position() - transform().position()).magnitude() < kRetreatPace)
        speed = car->MaxSpeed;
}

void EnemyFlyController::EnterDie() {
    EnemyBase::EnterDie();
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("SFXSmoke");
    FallDead();
}

void EnemyFlyController::FallDead() {
    // Ends the rise too, so a flyer shot down while spawning isn't carried further up.
    engine::Tween::KillTarget(transform());
    if (Mirel_Game::Item* fx = Talven::GameCore::ContentPoolable::Emit(fxDie)) {
        fx->transform().SetPosition(transform().position() + engine::Vector3(0.f, kPuffAbove, 0.f));
        fx->transform().SetLocalScale({kPuffScale, kPuffScale, 1.f});
    }
}
