/*
 * Runs a thrower that goes through SpawnState before its chase. In the attack it drops to half of
 * speedBase, 2 to 1 for instance, and moves toward the shooting point. Each "attack" event throws
 * one flask, which is placed at the hand, parented to the car and only then set moving.
 */
#include "enemies/EnemyPoisonController.h"

#include "enemies/states/EnemyStates.h"

#include "battle/bullets/BulletEnemyFly.h"
#include "battle/car/TrainManager.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/Transform.h"

void EnemyPoisonController::OnEnable() {
    EnemyBase::OnEnable();
    ChangeState<SpawnState>();
}

void EnemyPoisonController::EnterAttack() {
    EnemyBase::EnterAttack();
    speed = speedBase * 0.5f;
}

void EnemyPoisonController::UpdateAttack() {
    EnemyBase::UpdateAttack();
    // Tested again because the base update can leave the attack or find no car.
    if (enemyState == EnemyState::Attack && target)
        MoveToward(ShootingPoint(), speed + SpeedGrowingUp);
}

void EnemyPoisonController::HandleEvent(const std::string& name) {
    if (name == "attack" && !isInert() && isActiveAndEnabled() && enemyState != EnemyState::Die)
        ThrowPoison();
}

void EnemyPoisonController::ThrowPoison() {
    TrainManager* car = target.get();
    engine::Transform* hand = bulletPos.get();
    if (!car || !hand)
        return;
    auto* flask =
        dynamic_cast<BulletEnemyFly*>(Talven::GameCore::ContentPoolable::Emit(ItemID::bullet_enemy_poison));
    if (!flask)
        return;
    flask->transform().SetParent(nullptr);
    flask->transform().SetPosition(hand->position());
    flask->transform().SetParent(&car->transform());
    flask->Moving();
}
