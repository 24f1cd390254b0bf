/*
 * Runs a boss through state objects that call back into its own Enter, Update and Exit hooks.
 * Update steps the current state; the hooks add up timeInState and call ChangeState when a rest,
 * clip or jump is over. Above half health that makes a loop of free, attack and free again, after
 * one spawn. Outside events cut in: Hit can lead to death, the player's loss to the win pose and a
 * revive back to resting. Damage to the car comes from animation events, not from the states.
 */
#include "enemies/bosses/BossWorldBase.h"

#include "enemies/HealthBarController.h"
#include "enemies/bosses/BossWorldStates.h"

#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"

#include "framework/GameEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

#include <array>

namespace {

constexpr float kRest = 2.f;
constexpr float kJumpSeconds = 1.f;
constexpr float kJumpPower = 5.f;

} // namespace

std::string ToString(BossState state) {
    // The order must follow the values of BossState; a value outside the table, negative ones
    // included since the cast makes them huge, is printed as a number.
    static constexpr std::array<const char*, 10> kNames{"Spawn",        "Free",    "Attack", "Attack100HP",
                                                        "Attack50HP",   "GetHit",  "Die",    "Win",
                                                        "JumpToPlayer", "JumpBack"};
    const auto i = static_cast<std::size_t>(state);
    return i < kNames.size() ? kNames[i] : std::to_string(static_cast<int>(state));
}

void BossWorldBase::OnEnable() {
    anim = GetComponent<CharacterAnim>();
    pool = GetComponent<Mirel_Game::Item>();
    healthBar = gameObject().GetComponentInChildren<HealthBarController>(true);
    // Each listener is removed before it is added, so enabling the boss again can't bind it twice;
    // the animation's needs this most, as Unbind leaves it in place.
    GameEvent::OnPlayerWin.RemoveListener(this, &BossWorldBase::OnLose);
    GameEvent::OnPlayerWin.AddListener(this, &BossWorldBase::OnLose);
    GameEvent::OnPlayerLose.RemoveListener(this, &BossWorldBase::OnWin);
    GameEvent::OnPlayerLose.AddListener(this, &BossWorldBase::OnWin);
    if (CharacterAnim* a = anim.get()) {
        a->OnHandleEvent.RemoveListener(this, &BossWorldBase::HandleEvent);
        a->OnHandleEvent.AddListener(this, &BossWorldBase::HandleEvent);
    }
    GameEvent::OnReviveGame.RemoveListener(this, &BossWorldBase::PlayerRevive);
    GameEvent::OnReviveGame.AddListener(this, &BossWorldBase::PlayerRevive);
    health = healthBase;
    damage = damageBase;
    ChangeState<BossSpawnState>();
}

void BossWorldBase::Start() {
    transform().SetPosition(kStand);
    Rename();
}

void BossWorldBase::OnDisable() {
    Unbind();
}

void BossWorldBase::Unbind() {
    GameEvent::OnPlayerWin.RemoveListener(this, &BossWorldBase::OnLose);
    GameEvent::OnPlayerLose.RemoveListener(this, &BossWorldBase::OnWin);
    GameEvent::OnReviveGame.RemoveListener(this, &BossWorldBase::PlayerRevive);
}

void BossWorldBase::OnDestroy() {
    Unbind();
    if (CharacterAnim* a = anim.get())
        a->OnHandleEvent.RemoveListener(this, &BossWorldBase::HandleEvent);
    if (currentState)
        currentState->ExitState();
    currentState.reset();
}

void BossWorldBase::Rename() {
    gameObject().setName("BOSS----" + ToString(bossState));
}

// Order matters: the old state exits while currentState still holds it, and the timer is already
// zero by then.
void BossWorldBase::ChangeState(std::shared_ptr<IState> state) {
    timeInState = 0.f;
    if (currentState)
        currentState->ExitState();
    currentState = std::move(state);
    // A state may change state from its own EnterState, as EnterAttack does; this extra reference
    // keeps the object alive until that call returns.
    std::shared_ptr<IState> entering = currentState;
    if (entering)
        entering->EnterState();
    Rename();
}

void BossWorldBase::Update() {
    if (currentState)
        currentState->UpdateState();
}

void BossWorldBase::HandleEvent(const std::string& name) {
    if (name != "attack" && name != "hit")
        return;
    if (TrainManager* car = target.get()) {
        // GetHitBullet takes no amount, so it must be stored on the car first.
        car->damageGiven = damage;
        car->GetHitBullet();
    }
}

// The early return keeps later hits from entering the die state again. With healthBase 3000, a hit
// of 600 at full health leaves 2400 and sets the bar to 0.8; overshoot is cut to 0.
void BossWorldBase::Hit(float amount) {
    if (health <= 0.f)
        return;
    health -= amount;
    if (health <= 0.f) {
        health = 0.f;
        ChangeState<BossDieState>();
    }
    if (HealthBarController* bar = healthBar.get())
        bar->SetValue(healthBase > 0.f ? health / healthBase : 0.f);
}

void BossWorldBase::OnWin() {
    ChangeState<BossWinState>();
}

void BossWorldBase::OnLose() {}

void BossWorldBase::PlayerRevive() {
    ChangeState<BossFreeState>();
}

// A time scale of zero or less counts as 1; without an animation the fallback of 0 that the
// callers pass ends the state on its next update.
float BossWorldBase::PlayingClip(float fallback) const {
    const CharacterAnim* a = anim.get();
    if (!a)
        return fallback;
    const float speed = a->TimeScale() > 0.f ? a->TimeScale() : 1.f;
    return a->PlayingDuration(speed);
}

void BossWorldBase::EnterSpawn() {
    bossState = BossState::Spawn;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, false);
    transform().SetPosition(kStand);
}

void BossWorldBase::UpdateSpawn() {
    timeInState += engine::Time::deltaTime;
    if (timeInState >= PlayingClip(0.f))
        ChangeState<BossFreeState>();
}

// Runs however the spawn state is left, so death or a revive during the spawn raises this event as
// well.
void BossWorldBase::ExitSpawn() {
    GameEvent::StartFightingWithBoss.Invoke();
}

void BossWorldBase::EnterFree() {
    bossState = BossState::Free;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, false);
}

void BossWorldBase::UpdateFree() {
    timeInState += engine::Time::deltaTime;
    if (timeInState >= kRest)
        ChangeState<BossAttackState>();
}

void BossWorldBase::EnterAttack() {
    bossState = BossState::Attack;
    // Exactly half counts as low: of 3000, 1501 takes the first branch and 1500 the second.
    if (health > 0.5f * healthBase)
        ChangeState<BossAttack100HealthState>();
    else
        ChangeState<BossAttack50HealthState>();
}

void BossWorldBase::EnterAttack100() {
    bossState = BossState::Attack100HP;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::attack_1, true, 1.f, false);
}

void BossWorldBase::UpdateAttack100() {
    timeInState += engine::Time::deltaTime;
    if (timeInState >= PlayingClip(0.f))
        ChangeState<BossFreeState>();
}

void BossWorldBase::EnterAttack50() {
    bossState = BossState::Attack50HP;
}

void BossWorldBase::UpdateAttack50() {
    timeInState += engine::Time::deltaTime;
}

void BossWorldBase::EnterGetHit() {
    bossState = BossState::GetHit;
}

void BossWorldBase::EnterJumpToPlayer() {
    bossState = BossState::JumpToPlayer;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::jump, true, 1.f, false);
    // The jump's end, not timeInState, moves the boss on to its attack.
    engine::Tween::LocalJump(transform(), kStand, kJumpPower, 1, kJumpSeconds).OnComplete([this] {
        ChangeState<BossAttack100HealthState>();
    });
}

void BossWorldBase::EnterJumpBack() {
    bossState = BossState::JumpBack;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::jump, true, 1.f, false);
    engine::Tween::LocalJump(transform(), kStandBack, kJumpPower, 1, kJumpSeconds);
}

void BossWorldBase::EnterDie() {
    bossState = BossState::Die;
    // Stops a jump under way, whose completion would otherwise pull the dying boss into an attack.
    engine::Tween::KillTarget(transform());
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::die, false, 1.f, false);
    if (HealthBarController* bar = healthBar.get())
        bar->gameObject().SetActive(false);
}

void BossWorldBase::EnterWin() {
    bossState = BossState::Win;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::victory, true, 1.f, false);
}

std::string BossWorldBase::DumpInfo() const {
    return "world boss " + ToString(bossState) + " health " + std::to_string(static_cast<int>(health));
}
