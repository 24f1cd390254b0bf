/*
 * Alternates plain strikes with a laser round. EnterAttack picks the round by health, and
 * EnterAttack50 falls back to a plain one until enough have been counted; then the boss leaps
 * aside, lights its beams on landing and returns to rest when the time is up. All its leaps go
 * through jump_, so a new leap, the end of the round or death can cancel the one under way.
 */
#include "enemies/bosses/BossSkibidiToiletController.h"

#include "enemies/bosses/BossHit.h"
#include "enemies/bosses/BossPace.h"
#include "enemies/states/EnemyStates.h"

#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"

#include "engine/core/Time.h"

namespace {

constexpr float kJumpSeconds = 1.f;
constexpr float kJumpPower = 5.f;

} // namespace

void BossSkibidiToiletController::OnEnable() {
    EnemyBase::OnEnable();
    numberAttackNormal = 0;
    // A pooled copy may have been put away with its beams lit.
    Lasers(false);
    // The extra health fills the bar too: the boss starts at full health.
    healthBase += mauNoiTai;
    health = healthBase;
    ChangeState<FreeState>();
}

void BossSkibidiToiletController::Start() {
    EnemyBase::Start();
    transform().SetPosition(kSeat);
}

void BossSkibidiToiletController::Update() {
    EnemyBase::Update();
    BossPace::Keep(*this);
}

void BossSkibidiToiletController::OnRevive() {
    ChangeState<FreeState>();
}

void BossSkibidiToiletController::HandleEvent(const std::string& name) {
    if (isInert() || !isActiveAndEnabled() || enemyState == EnemyState::Die || name != "hit")
        return;
    if (TrainManager* car = target.get())
        BossHit::Damage(*car, damage);
}

void BossSkibidiToiletController::EnterAttack() {
    enemyState = EnemyState::Attack;
    // Exactly half counts as low: with 100 base health, 51 gives the plain round and 50 the laser
    // branch.
    if (health > 0.5f * healthBase)
        ChangeState<Attack100HealthState>();
    else
        ChangeState<Attack50HealthState>();
}

void BossSkibidiToiletController::EnterAttack100() {
    EnemyBase::EnterAttack100();
    // Rounds fought above half health count too, so the first low-health attack may go straight to
    // the laser.
    numberAttackNormal += 1;
}

void BossSkibidiToiletController::EnterAttack50() {
    EnemyBase::EnterAttack50();
    if (numberAttackNormal < kAttacksBeforeLaser) {
        ChangeState<Attack100HealthState>();
        return;
    }
    numberAttackNormal = 0;
    JumpTo(kLaserSeat);
    // The beams wait for the landing, so they do not sweep along with the leap.
    jump_.OnComplete([this] {
        if (CharacterAnim* a = anim.get())
            a->PlayAnim(AnimID::attack_2, true, 1.f, false);
        Lasers(true);
    });
}

void BossSkibidiToiletController::UpdateAttack50() {
    timeInState += engine::Time::deltaTime;
    // The one-second leap is part of these three seconds, which leaves about two for the beams.
    if (timeInState >= kLaserSeconds)
        ChangeState<FreeState>();
}

void BossSkibidiToiletController::ExitAttack50() {
    // A leap still under way ends here, so its landing cannot turn the beams on after the round.
    jump_.Kill();
    Lasers(false);
    if (transform().position() == kLaserSeat)
        JumpTo(kSeat);
}

void BossSkibidiToiletController::EnterDie() {
    // Killed first, so that a landing cannot light the beams on a dying boss.
    jump_.Kill();
    BossHit::StopTweens(*this);
    Lasers(false);
    EnemyBase::EnterDie();
}

void BossSkibidiToiletController::JumpTo(engine::Vector3 seat) {
    // Two leaps at once would pull the same transform toward different seats.
    jump_.Kill();
    jump_ = engine::Tween::Jump(transform(), seat, kJumpPower, 1, kJumpSeconds);
}

void BossSkibidiToiletController::Lasers(bool on) {
    for (const auto& beam : lazer)
        if (engine::GameObject* go = beam.get())
            go->SetActive(on);
}
