/*
 * Drives the enemies that strike at close range. Enabling runs the base setup and then enters
 * SpawnState; the enter and update methods add sounds to the base behaviour or replace it.
 * typeEnemy and isDogEnemy decide which: dogs and tanks time their own attack and return to
 * FollowCar, while the rest leave it to EnemyBase.
 */
#include "enemies/EnemyBasicController.h"

#include "enemies/states/EnemyStates.h"

#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"

#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

void Play(const char* sound) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play(sound);
}

} // namespace

void EnemyBasicController::OnEnable() {
    EnemyBase::OnEnable();
    ChangeState<SpawnState>();
}

void EnemyBasicController::EnterSpawn() {
    EnemyBase::EnterSpawn();
    if (typeEnemy == TypeEnemy::Enemy_Basic)
        Play("spawnEnemybasic");
    else if (typeEnemy == TypeEnemy::Enemy_Tank)
        Play("enemyTank");
}

void EnemyBasicController::EnterAttack() {
    // A tank skips the base entry, so it has to set enemyState itself. Types other than tank and
    // basic do nothing here.
    if (typeEnemy == TypeEnemy::Enemy_Tank) {
        enemyState = EnemyState::Attack;
        AnimID clip = engine::Random::Range(0, 2) == 0 ? AnimID::attack_2 : AnimID::attack_1;
        if (CharacterAnim* a = anim.get())
            a->PlayAnim(clip, true, 1.f, false);
        Play("TankEneAtk");
    } else if (typeEnemy == TypeEnemy::Enemy_Basic) {
        EnemyBase::EnterAttack();
        Play("basicEneAtk");
    }
}

void EnemyBasicController::UpdateAttack() {
    if (!isDogEnemy && typeEnemy != TypeEnemy::Enemy_Tank) {
        EnemyBase::UpdateAttack();
        return;
    }
    TrainManager* car = target.get();
    if (!car)
        return;
    // Dogs and tanks leave by the clock: frame times add up in timeInState until they reach the
    // length of attack_2, while the enemy closes in at half speed.
    timeInState += engine::Time::deltaTime;
    MoveToward(car->transform().position(), speed * 0.5f);
    if (timeInState >= ClipLength(AnimID::attack_2, 1.f))
        ChangeState<FollowCar>();
}

void EnemyBasicController::EnterDie() {
    EnemyBase::EnterDie();
    Play("Enemydie2");
}

void EnemyBasicController::GoldFxEnemyDie() {
    if (Mirel_Game::Item* fx = Talven::GameCore::ContentPoolable::Emit(ItemID::FxGoldEnemyDie)) {
        float lift = typeEnemy == TypeEnemy::Enemy_Tank ? 2.f : 0.f;
        fx->transform().SetPosition(transform().position() + engine::Vector3(0.f, lift, 0.f));
    }
}
