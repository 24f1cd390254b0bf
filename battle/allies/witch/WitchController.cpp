/*
 * Runs the witch as a state machine: enabling her enters the spawn state, the end of its clip
 * leads to a search, a found enemy to an attack, and a lost one back to the search. Beside the
 * states run two coroutines, one looking for a target and one drifting her between hover points;
 * both check witchState after their waits, since a change of state does not stop them. A defeat or
 * a win puts her in the wait state, and a revive sends her searching again after a delay.
 */
#include "battle/allies/witch/WitchController.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/allies/lasers/Zolt_DemoLasers.h"
#include "battle/allies/witch/WitchAppearState.h"
#include "battle/allies/witch/WitchAttackState.h"
#include "battle/allies/witch/WitchFindingState.h"
#include "battle/allies/witch/WitchWaitState.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/utils/CollectionUtil.h"
#include "framework/utils/WaitForSecondsCache.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"

#include <sstream>

namespace {

constexpr float kMaxTargetHeight = 8.f;
constexpr float kDropMargin = 2.f;
constexpr float kMoveDownDistance = 16.f;
constexpr float kTweenSeconds = 2.f;
constexpr float kFirstLook = 2.f;
constexpr float kReviveDelay = 3.f;
constexpr float kRoamMin = 2.1f;
constexpr float kRoamMax = 4.1f;
constexpr float kBossWorldAim = 5.f;
constexpr float kBossNormalAim = 2.5f;

bool IsPlaying() {
    const GameManager* director = GameManager::Instance();
    return director && director->gameState == GameState::Playing;
}

// An enemy still spawning counts as gone too, so the search passes it over until it has left that
// state.
bool IsGone(const EnemyBase* enemy) {
    return !enemy || enemy->enemyState == EnemyState::Spawn || enemy->enemyState == EnemyState::Die;
}

} // namespace

bool WitchController::IsTargetable(const EnemyBase* enemy) {
    // IsGone comes first because it also catches null, which the position read could not take.
    return !IsGone(enemy) && enemy->transform().position().y < kMaxTargetHeight;
}

// This height serves the aim point her arms follow; the beams take theirs from
// Zolt_DemoLasers::AimHeight.
float WitchController::SkeletonAimHeight(const EnemyBase& enemy) {
    switch (enemy.typeEnemy) {
    case TypeEnemy::Boss_World:
        return kBossWorldAim;
    case TypeEnemy::Boss_Normal:
        return kBossNormalAim;
    default:
        return 0.f;
    }
}

// The old state exits while it is still current, and the new one is stored before it enters, so a
// further change made during entry exits the right state. The parameter holds its own share of the
// new state, which therefore outlives such a change until EnterState returns.
void WitchController::ChangeState(std::shared_ptr<IState> state) {
    timeInState = 0.f;
    if (currentState)
        currentState->ExitState();
    currentState = state;
    state->EnterState();
}

void WitchController::OnEnable() {
    Mirel_Game::Item::OnEnable();
    // Removing before adding keeps a single registration for each event, even if she is enabled
    // twice with no disable in between.
    GameEvent::OnPlayerLose.RemoveListener(this, &WitchController::OnPlayerDie);
    GameEvent::OnPlayerLose.AddListener(this, &WitchController::OnPlayerDie);
    GameEvent::OnReviveGame.RemoveListener(this, &WitchController::OnPlayerRevive);
    GameEvent::OnReviveGame.AddListener(this, &WitchController::OnPlayerRevive);
    GameEvent::OnPlayerWin.RemoveListener(this, &WitchController::OnPlayerWin);
    GameEvent::OnPlayerWin.AddListener(this, &WitchController::OnPlayerWin);
    // A copy back from the pool starts a new life.
    isReving = false;
    target = nullptr;
    ChangeState<WitchAppearState>();
}

void WitchController::OnDisable() {
    GameEvent::OnPlayerLose.RemoveListener(this, &WitchController::OnPlayerDie);
    GameEvent::OnReviveGame.RemoveListener(this, &WitchController::OnPlayerRevive);
    GameEvent::OnPlayerWin.RemoveListener(this, &WitchController::OnPlayerWin);
}

void WitchController::Update() {
    // The local copy keeps the state alive during its own update: UpdateAttack may change state,
    // which replaces currentState and could otherwise destroy the object still running.
    if (std::shared_ptr<IState> state = currentState)
        state->UpdateState();
    // The state is updated whatever the game state, but only time in play counts towards her life.
    if (!IsPlaying())
        return;
    liveTime += engine::Time::deltaTime;
    // Back to her pool, not destroyed: the pool and the scene's teardown still know her.
    if (liveTime > kLiveSeconds)
        Kill();
}

void WitchController::OnKill() {
    if (std::shared_ptr<IState> state = currentState) {
        // Cleared before the exit, so the next enable has no old state to leave. The exit itself
        // still matters: killed in mid-attack, she needs it to switch off her beams and their
        // sound.
        currentState = nullptr;
        state->ExitState();
    }
}

// ---- states ----

void WitchController::EnterSpawn() {
    witchState = WitchState::Appear;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::spawn, false, 1.f, false);
    posList.clear();
    Play("DroneSpawn");
    if (GlobalData::gameMode == GameMode::CollectFuel) {
        transform().SetLocalScale({-1.f, 1.f, 1.f});
        posList = {{9.25f, 0.93f, 0.f}, {1.33f, 0.93f, 0.f}, {-3.31f, -1.36f, 0.f}};
    } else {
        const engine::Vector3 p = transform().localPosition();
        // The points are taken around where she stands on entry: from (2, 3, 0) they are (2, 3,
        // 0), (-2, 3, 0) and (5, 4, 0). The order counts, because UpdateAttack moves her to the
        // second one.
        posList = {p, p + engine::Vector3(-4.f, 0.f, 0.f), p + engine::Vector3(3.f, 1.f, 0.f)};
    }
    StartRoaming();
}

void WitchController::UpdateSpawn() {
    timeInState += engine::Time::deltaTime;
    const CharacterAnim* a = anim.get();
    // The timer was zeroed by ChangeState, so it measures from entry; with no character to play
    // the clip she goes on to the search at once.
    if (!a || timeInState >= a->PlayingDuration(1.f))
        ChangeState<WitchFindingState>();
}

void WitchController::EnterFinding() {
    witchState = WitchState::Finding;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, false);
    // Entering again replaces an earlier search, so two never run side by side.
    StopCoroutine(finding_);
    finding_ = StartCoroutine(IEFinding());
}

void WitchController::EnterAttack() {
    Play("LazeTwich");
    isMovingToDown = false;
    witchState = WitchState::Attack;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::shoot, true, 1.f, false);
    // The beams receive the current target here, so it has to be chosen before the attack state is
    // entered.
    SetBeams(true);
    AimArms(true);
}

void WitchController::UpdateAttack() {
    EnemyBase* enemy = target.get();
    if (!enemy || enemy->enemyState == EnemyState::Die) {
        ChangeState<WitchFindingState>();
        return;
    }
    const float d = engine::Vector3::Distance(transform().position(), enemy->transform().position());
    // The limit for dropping a target is wider than the one for picking it: with a range of 30, an
    // enemy is picked below 30 and dropped beyond 32, so one at the edge does not flip her between
    // states.
    if (d > botDetectRange + kDropMargin) {
        ChangeState<WitchFindingState>();
        return;
    }
    if (engine::GameObject* aim = posAimZombie.get())
        aim->transform().SetPosition(enemy->transform().position() +
                                     engine::Vector3(0.f, SkeletonAimHeight(*enemy), 0.f));
    // The distance test stays true frame after frame, so the flag allows one move per attack
    // instead of a new tween each frame; the size check covers the index 1.
    if (d <= kMoveDownDistance && !isMovingToDown && posList.size() > 1) {
        engine::Tween::LocalMove(transform(), posList[1], kTweenSeconds);
        isMovingToDown = true;
    }
}

void WitchController::ExitAttack() {
    Stop("LazeTwich");
    for (auto& beam : lazer)
        if (engine::GameObject* go = beam.get())
            go->SetActive(false);
    AimArms(false);
    isMovingToDown = false;
}

void WitchController::EnterWait() {
    witchState = WitchState::Wait;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::victory, true, 1.f, false);
    // With no target left, the search after a revive starts with its first look, so the 3 seconds
    // of revive delay and 2 more pass before she can attack.
    target = nullptr;
}

void WitchController::EnterFlyRandom() {
    witchState = WitchState::FlyRandom;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, false);
}

// Beam 1 first, then beam 0, both on her target.
void WitchController::SetBeams(bool on) {
    for (int i : {1, 0}) {
        engine::GameObject* go = lazer[static_cast<size_t>(i)].get();
        if (!go)
            continue;
        go->SetActive(on);
        if (auto* laser = go->GetComponent<Zolt_DemoLasers>())
            laser->targetZombie = target;
    }
}

// Her staff arm and her orb hand follow the aim point while she burns; other clips keep their pose.
void WitchController::AimArms(bool on) {
    CharacterAnim* a = anim.get();
    CharacterSkin* skin = a ? a->skin.get() : nullptr;
    engine::SkeletonAnimation* figure = skin ? skin->anim.get() : nullptr;
    if (!figure || !figure->valid())
        return;
    for (const char* constraint : {"aim", "aim_orb"})
        figure->SetAimTarget(constraint, on ? posAimZombie.get() : nullptr);
}

// ---- routines ----

engine::Routine WitchController::IEFinding() {
    if (!IsGone(target.get())) {
        ChangeState<WitchAttackState>();
        co_return;
    }
    co_await engine::WaitForSeconds(kFirstLook);
    while (true) {
        // A search whose state has been left does not pull her back into an attack.
        if (isReving || witchState != WitchState::Finding)
            co_return;
        GameManager* director = GameManager::Instance();
        if (IsGone(target.get()) && director && director->enemiesCurrentAmount >= 1) {
            const engine::Vector3 at = transform().position();
            // In play the first fitting enemy in list order is taken, not the nearest one.
            for (const auto& entry : director->listEnemy) {
                EnemyBase* enemy = entry.get();
                if (!IsTargetable(enemy) ||
                    engine::Vector3::Distance(at, enemy->transform().position()) >= botDetectRange)
                    continue;
                target = enemy;
                if (director->gameState == GameState::Playing) {
                    ChangeState<WitchAttackState>();
                    co_return;
                }
            }
        }
        co_await WaitForSecondsCache::WAIT_ONE;
    }
}

void WitchController::StartRoaming() {
    // After a defeat the old loop may still be asleep, for up to 4.1 seconds, when the revive
    // starts a new one after 3; left alone, both would go on moving her.
    StopCoroutine(roaming_);
    roaming_ = StartCoroutine(IERoaming());
}

engine::Routine WitchController::IERoaming() {
    while (true) {
        if (witchState == WitchState::Wait)
            co_return;
        co_await engine::WaitForSeconds(engine::Random::Range(kRoamMin, kRoamMax));
        // An attack holds back the next move, so that it does not pull against the one
        // UpdateAttack starts. The random wait is already over by then, and she drifts on as soon
        // as the attack ends.
        co_await engine::WaitWhile([this] { return witchState == WitchState::Attack; });
        // A win or a defeat during the wait ends the roaming before another move.
        if (witchState == WitchState::Wait)
            co_return;
        if (!posList.empty())
            engine::Tween::LocalMove(transform(), CollectionUtil::GetRandom(posList), kTweenSeconds);
    }
}

engine::Routine WitchController::IERevive() {
    co_await engine::WaitForSeconds(kReviveDelay);
    // Cleared before the change of state, because a search that finds this flag set ends itself.
    isReving = false;
    ChangeState<WitchFindingState>();
    StartRoaming();
}

// ---- game events ----

void WitchController::OnPlayerDie() {
    // The wait state also drops her target; the flag set after it keeps a sleeping search from
    // resuming until the revive routine or a new enable clears it.
    ChangeState<WitchWaitState>();
    isReving = true;
}

void WitchController::OnPlayerRevive() {
    StartCoroutine(IERevive());
}

void WitchController::OnPlayerWin() {
    ChangeState<WitchWaitState>();
}

void WitchController::Play(const char* sound) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play(sound);
}

void WitchController::Stop(const char* sound) {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Stop(sound);
}

std::string WitchController::DumpInfo() const {
    // The state's number is the index into this table, so the names must keep the enum's order and
    // a new state needs its entry here.
    static constexpr const char* kStates[] = {"Appear", "Finding", "Attack", "Wait", "FlyRandom"};
    std::ostringstream out;
    out << "witch " << kStates[static_cast<int>(witchState)] << " target "
        << (target ? target->gameObject().name() : std::string("none")) << " live " << liveTime;
    return out.str();
}
