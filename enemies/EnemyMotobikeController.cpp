/*
 * Runs a rider that starts in FollowCar with no spawn phase. While attacking it holds to the
 * shooting point at reduced speed and keeps an aim marker on the car, and each "shoot" event fires
 * one straight bullet. The exhaust goes on when the chase begins, stays on through attacks and
 * goes off on death or victory.
 */
#include "enemies/EnemyMotobikeController.h"

#include "enemies/states/EnemyStates.h"

#include "battle/bullets/BulletEnemy.h"
#include "battle/car/TrainManager.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

void EnemyMotobikeController::OnEnable() {
    EnemyBase::OnEnable();
    ChangeState<FollowCar>();
}

void EnemyMotobikeController::EnterFollowCar() {
    EnemyBase::EnterFollowCar();
    ShowSmoke(true);
}

void EnemyMotobikeController::EnterAttack() {
    EnemyBase::EnterAttack();
    // Half of speedBase, so 4 becomes 2; SpeedGrowingUp is added to it at each step.
    speed = speedBase * 0.5f;
}

void EnemyMotobikeController::UpdateAttack() {
    EnemyBase::UpdateAttack();
    TrainManager* car = target.get();
    if (enemyState != EnemyState::Attack || !car)
        return;
    MoveToward(ShootingPoint(), speed + SpeedGrowingUp);
    // Only the marker moves here. Shoot works out its own aim and doesn't read posAimCar.
    if (engine::GameObject* aim = posAimCar.get(); aim && car->carPos)
        aim->transform().SetPosition(car->carPos->position());
}

void EnemyMotobikeController::HandleEvent(const std::string& name) {
    if (name == "shoot" && !isInert() && isActiveAndEnabled() && enemyState != EnemyState::Die)
        Shoot();
}

void EnemyMotobikeController::Shoot() {
    TrainManager* car = target.get();
    engine::Transform* muzzle = bulletPos.get();
    if (!car || !muzzle)
        return;
    // Without a carPos the shot goes for the car's root position.
    engine::Vector3 aimAt = car->carPos ? car->carPos->position() : car->transform().position();
    if (auto* shot =
            dynamic_cast<BulletEnemy*>(Talven::GameCore::ContentPoolable::Emit(ItemID::bullet_enemy_1))) {
        shot->transform().SetPosition(muzzle->position());
        // Turns the bullet's right-hand axis onto the line from muzzle to target: a target
        // straight above gives a quarter turn. This must come before AddForce, so that the bullet
        // already faces its target when it is launched.
        shot->transform().SetRotation(
            engine::Quaternion::FromToRotation(engine::Vector3::right(), aimAt - muzzle->position()));
        shot->AddForce();
    }
    if (Mirel_Game::Item* flash = Talven::GameCore::ContentPoolable::Emit(ItemID::gun_flash_4)) {
        flash->transform().SetLocalScale({-1.f, 1.f, 1.f});
        flash->transform().SetParent(&car->transform());
        // Placed after parenting, so the flash sits at the muzzle and then rides with the car.
        flash->transform().SetPosition(muzzle->position());
    }
}

void EnemyMotobikeController::EnterDie() {
    EnemyBase::EnterDie();
    ShowSmoke(false);
    if (Mirel_Game::Item* fx = Talven::GameCore::ContentPoolable::Emit(fxDie))
        fx->transform().SetPosition(transform().position());
}

void EnemyMotobikeController::EnterWin() {
    EnemyBase::EnterWin();
    ShowSmoke(false);
}

void EnemyMotobikeController::ShowSmoke(bool on) {
    if (engine::GameObject* smoke = fxSmokeRun.get())
        smoke->SetActive(on);
}
