/*
 * Drives a boss through one of two fights, chosen by BossMode(). In boss mode UpdateFree rests and
 * hands over to the power-up, UpdateFollowCar walks in and strikes once within reach, and
 * UpdateAttack50 sends it home to rest again. Elsewhere it chases the car, attacks for a time
 * measured in clip lengths and drops back to a slowed follow, where the train calls in its
 * minions. The states only time the attacks; the blows and fireballs come from clip events in
 * HandleEvent.
 */
#include "enemies/bosses/BossNormalController.h"

#include "enemies/bosses/BossDoorFireBall.h"
#include "enemies/bosses/BossHit.h"
#include "enemies/bosses/BossMinions.h"
#include "enemies/states/EnemyStates.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace {

constexpr float kHome = 0.5f;
constexpr float kFarReach = 1.3f;
constexpr float kNearAttacks = 3.f;
constexpr float kNearAttackSpeed = 1.5f;
constexpr float kLongAttacks = 4.f;

bool BossMode() {
    return GlobalData::gameMode == GameMode::BossWorld;
}

} // namespace

void BossNormalController::Awake() {
    templateScale_ = transform().localScale();
}

void BossNormalController::OnEnable() {
    EnemyBase::OnEnable();
    // Turn mirrors whatever scale it finds, so a pooled copy that ended its last life mirrored
    // must start from the template again.
    transform().SetLocalScale(templateScale_);
    isSpawnMiniTrain = false;
    numberSkillUse = 0;
    if (isBossFly)
        startPos = {17.f, -5.f, 0.f};
    typeAttack = TypeDragonAttack::AttackNear;
    if (BossMode()) {
        speed = speedBase = kBossModeSpeed;
        // Health is copied after the scaling, so the boss starts full: a base of 1000 gives 3000
        // of 3000.
        healthBase *= kBossModeFactor;
        health = healthBase;
        damage *= kBossModeFactor;
        // The turning kinds come in with their backs to the car: the first rest turns them round.
        if (Turns())
            Turn();
        ChangeState<FreeState>();
    } else {
        speed = speedBase = kCampaignSpeed;
        ChangeState<FollowCar>();
    }
}

// Flips the figure relative to its present facing, so the calls must stay paired. In boss mode
// OnEnable turns it away, EnterFree turns it to the car, EnterLeaveTheCar turns it away for the
// walk home, and the next EnterFree turns it back.
void BossNormalController::Turn() {
    engine::Vector3 s = transform().localScale();
    transform().SetLocalScale({-s.x, s.y, s.z});
}

void BossNormalController::EnterFree() {
    EnemyBase::EnterFree();
    timeFree = engine::Random::Range(1.5f, 2.5f);
    if (Turns())
        Turn();
}

void BossNormalController::UpdateFree() {
    timeInState += engine::Time::deltaTime;
    GameManager* director = GameManager::Instance();
    // The rest is counted even while the game is not in play, so a boss that has rested enough
    // moves on as soon as play starts.
    if (timeInState >= timeFree && director && director->gameState == GameState::Playing)
        ChangeState<BossPowerUpState>();
}

void BossNormalController::EnterFollowCar() {
    EnemyBase::EnterFollowCar();
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 1.f, false);
    // Only the campaign flyer rises to a random height; in boss mode UpdateFollowCar steers it
    // straight at the car.
    if (isBossFly && !BossMode())
        engine::Tween::MoveY(transform(), engine::Random::Range(1.5f, 4.f), 1.f);
}

void BossNormalController::UpdateFollowCar() {
    if (!BossMode()) {
        EnemyBase::UpdateFollowCar();
        return;
    }
    TrainManager* car = target.get();
    if (!car)
        return;
    const engine::Vector3 point = car->transform().position();
    // Measured before this frame's step. With the default distance of 4 the near attack starts at
    // 4 and the far one already at 5.2.
    const float d = (point - transform().position()).magnitude();
    MoveToward(point, speed);
    if (typeAttack == TypeDragonAttack::AttackNear && d <= distanceAttackNearModeBoss)
        ChangeState<Attack50HealthState>();
    else if (typeAttack == TypeDragonAttack::AttackFar && d <= kFarReach * distanceAttackNearModeBoss)
        ChangeState<Attack100HealthState>();
}

void BossNormalController::UpdateAttack() {
    if (target) {
        // It keeps chasing at half pace while it strikes, so the car does not simply drive out of
        // the attack.
        MoveToward(ChasePoint(), (speed + SpeedGrowingUp) * 0.5f);
    }
    timeInState += engine::Time::deltaTime;
    const CharacterAnim* a = anim.get();
    // A missing player or a zero time scale counts as speed 1, which keeps zero out of the clip
    // length.
    const float playSpeed = a && a->TimeScale() > 0.f ? a->TimeScale() : 1.f;
    const float clip = ClipLength(AnimID::attack_1, playSpeed);
    // The door and the flyer stay for four clips to throw several times. The others leave after
    // one, and only they count it in numberSkillUse, which the train's drop depends on.
    if (isBossDoor || isBossFly) {
        if (timeInState >= kLongAttacks * clip)
            ChangeState<FollowCarSlowdown>();
    } else if (timeInState >= clip) {
        numberSkillUse += 1;
        ChangeState<FollowCarSlowdown>();
    }
}

void BossNormalController::EnterFollowCarSlow() {
    enemyState = EnemyState::FollowCar;
    // Taken from speedBase and not from speed, so repeated slowdowns do not add up: a campaign
    // boss goes from 16 to 9.6 each time.
    speed = speedBase * 0.6f;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, isBossTrain ? 0.5f : 1.f, false);
    SetCollider(true);
}

void BossNormalController::UpdateFollowCarSlow() {
    // The base update may switch states. Comparing the state before and after keeps the drop timer
    // from running on into the new one.
    const IState* before = currentState.get();
    EnemyBase::UpdateFollowCarSlow();
    if (!isBossTrain || currentState.get() != before)
        return;
    timeInState += engine::Time::deltaTime;
    // True on every frame from three seconds on; the flag inside SpawnMiniTrain holds it to one
    // drop.
    if (timeInState >= kMiniTrainAfter)
        SpawnMiniTrain();
}

// Clears the flag on leaving, so the next slowed follow may drop again once enough attacks are
// counted.
void BossNormalController::ExitFollowCarSlow() {
    if (isBossTrain)
        isSpawnMiniTrain = false;
}

void BossNormalController::SpawnMiniTrain() {
    // At least two attacks: a slowed follow cut short before its drop does not lose the next one.
    if (!isBossTrain || isSpawnMiniTrain || numberSkillUse < kAttacksPerDrop)
        return;
    for (const auto& point : posMiniTrain) {
        // A drop point whose reference is empty falls back to the boss's own position.
        const engine::Transform* at = point.get();
        EnemyBase* mini =
            BossMinions::CallIn(ItemID::enemy_mini_train, at ? at->position() : transform().position());
        if (!mini)
            continue;
        mini->ChangeState<FollowCar>();
        // Shrunk only after CallIn has saved the template scale, which comes back when the mini
        // train is killed.
        mini->transform().SetLocalScale({0.4f, 0.4f, 1.f});
    }
    // Set even if some minions could not be emitted, so a failed drop is not tried again on the
    // next frame.
    isSpawnMiniTrain = true;
    numberSkillUse = 0;
}

void BossNormalController::EnterAttack50() {
    enemyState = EnemyState::Attack50;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(Turns() ? AnimID::attack_2 : AnimID::attack_1, true, 1.f, false);
}

void BossNormalController::UpdateAttack50() {
    timeInState += engine::Time::deltaTime;
    if (timeInState >= kNearAttacks * ClipLength(AnimID::attack_1, kNearAttackSpeed))
        ChangeState<LeaveTheCarState>();
}

void BossNormalController::EnterLeaveTheCar() {
    enemyState = EnemyState::LeaveTheCar;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 1.f, false);
    if (Turns())
        Turn();
}

void BossNormalController::UpdateLeaveTheCar() {
    MoveToward(startPos, speed);
    // Arrival is a radius of 0.5, since a step need not land exactly on startPos.
    if ((startPos - transform().position()).magnitude() <= kHome)
        ChangeState<FreeState>();
}

void BossNormalController::UpdateSpawn() {
    timeInState += engine::Time::deltaTime;
    if (timeInState >= ClipLength(AnimID::spawn, 1.f))
        ChangeState<FreeState>();
}

void BossNormalController::HandleEvent(const std::string& name) {
    if (isInert() || !isActiveAndEnabled() || enemyState == EnemyState::Die)
        return;
    if (name != "hit" && name != "attack_tracking")
        return;
    if (isBossDoor || isBossFly) {
        ThrowFireBall();
        return;
    }
    if (TrainManager* car = target.get())
        BossHit::Knock(*car, damage);
}

void BossNormalController::ThrowFireBall() {
    const TrainManager* car = target.get();
    auto* ball =
        dynamic_cast<BossDoorFireBall*>(Talven::GameCore::ContentPoolable::Emit(ItemID::fireBallBossDoor));
    // The ball is emitted before the target is checked, so without a car it has to be killed here
    // or it would stay in the scene unthrown.
    if (!car || !ball) {
        if (ball)
            ball->Kill();
        return;
    }
    const engine::Vector3 muzzle = posFireBall ? posFireBall->position() : transform().position();
    const engine::Vector3 c = car->transform().position();
    // Aims ten units left of the car and four above it. From a muzzle at (17, -5) with the car at
    // (0, -10) this gives (-27, -1), an angle of about -178 degrees. Only the direction is used,
    // not the length.
    const engine::Vector3 aim{c.x - 10.f - muzzle.x, c.y + 4.f - muzzle.y, c.z - muzzle.z};
    ball->transform().SetPosition(muzzle);
    ball->transform().SetRotation(
        engine::Quaternion::Euler(0.f, 0.f, std::atan2(aim.y, aim.x) * 180.f / 3.14159265f));
    // Called once the ball is placed and turned, so the push meets it at the muzzle with its final
    // heading.
    ball->AddForce();
    ball->damage = damage;
}

void BossNormalController::EnterDie() {
    // A flyer may still be rising on its MoveY tween, which would go on moving the dying figure.
    BossHit::StopTweens(*this);
    EnemyBase::EnterDie();
}
