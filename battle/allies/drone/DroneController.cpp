/*
 * Runs the helper drone that flies with the car and shoots enemies. Initialize enters the spawn
 * state, which leads to a search; the search takes a target from the director's enemy list, and
 * the attack lasts until that target is gone, then searches again. Win, defeat and revive events
 * override whichever state is current. Movement runs beside the states in a coroutine that shares
 * only droneState and posList with them. Once its lifetime is used up the drone kills itself, and
 * the current state is exited so that its sound and search end too.
 */
#include "battle/allies/drone/DroneController.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/allies/drone/DroAttackState.h"
#include "battle/allies/drone/DroDieState.h"
#include "battle/allies/drone/DroFindingState.h"
#include "battle/allies/drone/DroFreeState.h"
#include "battle/allies/drone/DroSpawnState.h"
#include "battle/bullets/BulletBot.h"
#include "battle/car/TrainManager.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"
#include "framework/utils/CollectionUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RightAxis.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

#include <cstdio>

namespace {

constexpr float kMoveSeconds = 2.f;
constexpr float kSearchEvery = 1.f;
// The drone's points are laid out for a car about half the size of ours: scaled to our car they
// keep the drone in view above it, diving in from just above the screen.
constexpr float kCarSpace = 0.54f;

// For example (8, 25) becomes (4.32, 13.5) relative to the car.
engine::Vector3 InCarSpace(float x, float y) {
    return {x * kCarSpace, y * kCarSpace, 0.f};
}

// Without an audio manager the call does nothing.
void Sound(const char* name, bool play) {
    if (AudioManager* audio = AudioManager::instance.get()) {
        if (play)
            audio->Play(name);
        else
            audio->Stop(name);
    }
}

// A missing director counts as not playing.
bool IsPlaying() {
    GameManager* director = GameManager::Instance();
    return director && director->gameState == GameState::Playing;
}

} // namespace

// The local copies keep each state object alive while its hook runs, even if the hook replaces
// currentState. A null state is allowed and leaves the drone with none.
void DroneController::ChangeState(std::shared_ptr<IState> state) {
    timeInState = 0.f;
    if (std::shared_ptr<IState> old = currentState)
        old->ExitState();
    currentState = std::move(state);
    if (std::shared_ptr<IState> now = currentState)
        now->EnterState();
}

void DroneController::Initialize() {
    Mirel_Game::Item::Initialize();
    ChangeState<DroSpawnState>();
}

void DroneController::OnEnable() {
    Mirel_Game::Item::OnEnable();
    // Each removal before an add keeps one subscription per event, so an event is not handled
    // twice after repeated enabling.
    GameEvent::OnPlayerWin.RemoveListener(this, &DroneController::OnWin);
    GameEvent::OnPlayerWin.AddListener(this, &DroneController::OnWin);
    GameEvent::OnPlayerLose.RemoveListener(this, &DroneController::OnLose);
    GameEvent::OnPlayerLose.AddListener(this, &DroneController::OnLose);
    GameEvent::OnRevive.RemoveListener(this, &DroneController::OnRevive);
    GameEvent::OnRevive.AddListener(this, &DroneController::OnRevive);
}

// A drone back in its pool hears nothing until its next spawn.
void DroneController::OnDisable() {
    GameEvent::OnPlayerWin.RemoveListener(this, &DroneController::OnWin);
    GameEvent::OnPlayerLose.RemoveListener(this, &DroneController::OnLose);
    GameEvent::OnRevive.RemoveListener(this, &DroneController::OnRevive);
}

void DroneController::OnWin() {
    ChangeState<DroFreeState>();
}

void DroneController::OnLose() {
    ChangeState<DroDieState>();
}

void DroneController::OnRevive() {
    ChangeState<DroFindingState>();
}

void DroneController::Update() {
    if (std::shared_ptr<IState> state = currentState)
        state->UpdateState();
    // Only the lifetime waits for play: a pause does not use it up, while the state above is still
    // updated.
    if (!IsPlaying())
        return;
    liveTime += engine::Time::deltaTime;
    if (liveTime > kLifeSeconds)
        Kill();
}

void DroneController::ExitCurrent() {
    // The pointer is emptied before the exit hook runs, so a kill followed by destruction exits
    // the state once.
    if (std::shared_ptr<IState> state = std::exchange(currentState, nullptr))
        state->ExitState();
}

void DroneController::OnKill() {
    ExitCurrent();
}

void DroneController::OnDestroy() {
    ExitCurrent();
}

void DroneController::Spawn() {
    posList.clear();
    droneState = DroneState::Spawn;
    liveTime = 0.f;
    GameManager* director = GameManager::Instance();
    // Parented before any position is set, since the points below are local to the car. Without a
    // car the drone keeps the parent it has.
    if (TrainManager* car = director ? director->trainManager.get() : nullptr)
        transform().SetParent(&car->transform());
    transform().SetLocalPosition(InCarSpace(8.f, 15.f));
    transform().SetLocalScale(engine::Vector3::one());
    // This mode mirrors the drone and uses its own points. In both lists the second entry is the
    // lowest, and UpdateAttack relies on that position in the list.
    if (GlobalData::gameMode == GameMode::CollectFuel) {
        posList = {InCarSpace(-9.f, 15.f), InCarSpace(9.5f, 13.f), InCarSpace(-4.f, 20.f)};
        transform().SetLocalScale({-1.f, 1.f, 1.f});
    } else {
        posList = {InCarSpace(13.f, 15.f), InCarSpace(-5.f, 13.f), InCarSpace(11.f, 20.f)};
    }
    // Starts at 13.5 above the car, higher than the highest point at 10.8, so the first move is a
    // dive.
    transform().SetLocalPosition(InCarSpace(8.f, 25.f));
    MoveTo(CollectionUtil::GetRandom(posList));
    StartCoroutine(Roaming());
    Sound("DroneSpawn", true);
}

void DroneController::MoveTo(engine::Vector3 point) {
    // Two moves on one transform would fight over its position, so the running one is ended first.
    engine::Tween::KillTarget(transform());
    engine::Tween::LocalMove(transform(), point, kMoveSeconds);
}

engine::Routine DroneController::Roaming() {
    while (droneState != DroneState::Die) {
        // The shortest pause, 4.1 s, is longer than the 2 s move, so a roaming move finishes
        // before the next begins. An attack holds roaming back until it is over.
        co_await engine::WaitForSeconds(engine::Random::Range(4.1f, 6.1f));
        co_await engine::WaitWhile([this] { return droneState == DroneState::Attack; });
        MoveTo(CollectionUtil::GetRandom(posList));
    }
}

void DroneController::FindingZombie() {
    droneState = DroneState::Finding;
    // Each search carries its own number. Entering may give 1, leaving raises the counter to 2,
    // and the search that still holds 1 stops when it next wakes, even if a new one has begun as
    // 3.
    StartCoroutine(Finding(++findingRound_));
}

void DroneController::StopFinding() {
    ++findingRound_;
}

bool DroneController::IsTargetFor(const EnemyBase& enemy) const {
    if (enemy.enemyState == EnemyState::Spawn || enemy.enemyState == EnemyState::Die)
        return false;
    const engine::Vector3 at = enemy.transform().position();
    if (at.y >= kMaxTargetHeight)
        return false;
    // The distance must be below droDetectRange and no more than kNearGap inside it: with a range
    // of 20 and a gap of 5, an enemy at 15 passes, one at 20 or at 14 does not.
    const float d = (at - transform().position()).magnitude();
    return d < droDetectRange && d >= droDetectRange - kNearGap;
}

// The search belongs to one stay in the finding state: it ends when that stay does, so a search
// left running can never send the drone back to shooting after a win or a defeat.
engine::Routine DroneController::Finding(int round) {
    // Drops the previous target, so a search that finds nobody leaves none behind.
    target.Reset();
    while (round == findingRound_ && droneState == DroneState::Finding) {
        GameManager* director = GameManager::Instance();
        if (director && director->enemiesCurrentAmount >= 1) {
            for (const engine::Ref<EnemyBase>& entry : director->listEnemy) {
                EnemyBase* enemy = entry.get();
                if (!enemy || !IsTargetFor(*enemy))
                    continue;
                // The first match in list order is taken, not the nearest. The target is set
                // before the state changes, because the attack reads it, and the search returns at
                // once since its stay has ended.
                target.Reset(enemy);
                ChangeState<DroAttackState>();
                co_return;
            }
        }
        co_await engine::WaitForSeconds(kSearchEvery);
    }
}

void DroneController::Attack() {
    droneState = DroneState::Attack;
    isMovingToDown = false;
    Sound("droneAtk", true);
}

// Runs on each way out of the attack, a kill included, so the sound does not outlast it.
void DroneController::ExitAttack() {
    isMovingToDown = false;
    Sound("droneAtk", false);
}

void DroneController::UpdateAttack() {
    timeInState += engine::Time::deltaTime;
    EnemyBase* enemy = target.get();
    // Range is not tested again: a target is kept until it is gone or dying.
    if (!enemy || enemy->enemyState == EnemyState::Die) {
        ChangeState<DroFindingState>();
        return;
    }
    // The first shot comes a full interval after entry. Resetting to zero drops any surplus, so a
    // long frame fires one shot, not several.
    if (timeInState >= kShotInterval) {
        timeInState = 0.f;
        Shoot(*enemy);
    }
    const float d = (enemy->transform().position() - transform().position()).magnitude();
    // The flag limits the dip to once per attack; without it the move would restart on each frame
    // within kDipDistance. The size test guards the index.
    if (d <= kDipDistance && !isMovingToDown && posList.size() > 1) {
        MoveTo(posList[1]);
        isMovingToDown = true;
    }
}

void DroneController::Shoot(EnemyBase& enemy) {
    // The cast gives null for a failed emit and for an item of another type, and the shot is then
    // skipped.
    auto* bullet = dynamic_cast<BulletBot*>(Talven::GameCore::ContentPoolable::Emit(ItemID::bullet_bot_1));
    if (!bullet)
        return;
    const engine::Vector3 muzzle = posBullet ? posBullet->position() : transform().position();
    const engine::Vector3 at = enemy.transform().position();
    engine::Vector3 aim = at;
    if (enemy.typeEnemy == TypeEnemy::Boss_World)
        aim = at + engine::Vector3(0.f, 3.f, 0.f);
    else if (GlobalData::gameMode == GameMode::CollectFuel)
        aim = at + engine::Vector3(4.f, 2.f, 0.f);
    else if (at.y > 4.f)
        aim = at + engine::Vector3(0.f, 3.f, 0.f);
    // Replaces the aim chosen above instead of adding to it: such a boss at height 5 is first
    // aimed at 8, then at 7.
    if (enemy.typeEnemy == TypeEnemy::Boss_Normal && GlobalData::gameMode == GameMode::BossWorld)
        aim = at + engine::Vector3(0.f, 2.f, 0.f);
    bullet->transform().SetPosition(muzzle);
    engine::SetRightAxis(bullet->transform(), aim - muzzle);
    // Whatever the pooled bullet last carried, the drone's shot deals the drone's damage.
    bullet->typeBot = TypeBot::Player;
    bullet->bulletDamageBase = bulletDamage;
    bullet->bulletCurrentDamage = bulletDamage;
    bullet->AddForce();
}

// Roaming goes on in this state, as its loop ends only for Die.
void DroneController::Free() {
    droneState = DroneState::Free;
}

void DroneController::Die() {
    droneState = DroneState::Die;
}

std::string DroneController::DumpInfo() const {
    char text[96];
    std::snprintf(text, sizeof text, "drone state %d live %.1f target %s", static_cast<int>(droneState),
                  static_cast<double>(liveTime), target ? "yes" : "none");
    return text;
}
