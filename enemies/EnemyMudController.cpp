/*
 * Runs a thrower that enters FollowCar as soon as it is enabled. Its attack slows it to half of
 * speedBase and moves it toward the shooting point, and each "attack_tracking" event throws one
 * mud shot. Without a car, a hand point or a pooled shot, the throw is dropped.
 */
#include "enemies/EnemyMudController.h"

#include "enemies/states/EnemyStates.h"

#include "battle/bullets/BulletEnemyFly.h"
#include "battle/car/TrainManager.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void EnemyMudController::OnEnable() {
    EnemyBase::OnEnable();
    ChangeState<FollowCar>();
}

void EnemyMudController::EnterAttack() {
    EnemyBase::EnterAttack();
    speed = speedBase * 0.5f;
}

void EnemyMudController::UpdateAttack() {
    EnemyBase::UpdateAttack();
    if (enemyState == EnemyState::Attack && target)
        MoveToward(ShootingPoint(), speed + SpeedGrowingUp);
}

void EnemyMudController::HandleEvent(const std::string& name) {
    if (name == "attack_tracking" && !isInert() && isActiveAndEnabled() && enemyState != EnemyState::Die)
        ThrowPoison();
}

void EnemyMudController::ThrowPoison() {
    TrainManager* car = target.get();
    engine::Transform* hand = bulletPos.get();
    if (!car || !hand)
        return;
    auto* mud =
        dynamic_cast<BulletEnemyFly*>(Talven::GameCore::ContentPoolable::Emit(ItemID::bullett_mud_poison));
    if (!mud)
        return;
    mud->transform().SetParent(nullptr);
    // Switched off for the move and on again at the hand, so whatever the mud does on being
    // enabled starts from there.
    mud->gameObject().SetActive(false);
    mud->transform().SetPosition(hand->position());
    mud->gameObject().SetActive(true);
    mud->transform().SetParent(&car->transform());
    mud->Moving();
}
