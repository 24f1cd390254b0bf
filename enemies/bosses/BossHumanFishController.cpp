/*
 * Runs a boss through several lives. OnEnable sets up the first life and works out the weaker
 * figures for the later ones, Update times the runner waves, and the clip's "hit" event deals the
 * damage. EnterDie then either starts SmallBoss, which raises the boss again after a short wait,
 * or ends it for good; indexBoss decides which.
 */
#include "enemies/bosses/BossHumanFishController.h"

#include "enemies/HealthBarController.h"
#include "enemies/bosses/BossHit.h"
#include "enemies/bosses/BossMinions.h"
#include "enemies/bosses/BossPace.h"
#include "enemies/states/EnemyStates.h"

#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"

#include "framework/GameEvent.h"
#include "framework/content/ContentPoolable.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

constexpr float kLinger = 1.f;

} // namespace

// Later lives change both the index and the scale, so the template's values are kept here for
// OnEnable to put back.
void BossHumanFishController::Awake() {
    templateIndexBoss_ = indexBoss;
    templateScale_ = transform().localScale();
}

void BossHumanFishController::OnEnable() {
    EnemyBase::OnEnable();
    // Every battle starts with all its lives at full size.
    indexBoss = templateIndexBoss_;
    transform().SetLocalScale(templateScale_);
    timeSpawnEnemyRunner = 0.f;
    // The extra health fills the bar too: the boss starts at full health.
    healthBase += mauNoiTai;
    health = healthBase;
    ChangeState<FreeState>();
    // Taken once from the full first-life values, extra health included. With 900 health every
    // later life has 300; it does not drop to 100 and on.
    healthBaseSmallBoss = healthBase / 3.f;
    damageSmallBoss = damage / 3.f;
}

void BossHumanFishController::Start() {
    EnemyBase::Start();
    transform().SetPosition({15.f, -10.f, 0.f});
}

void BossHumanFishController::Update() {
    EnemyBase::Update();
    BossPace::Keep(*this);
    if (isInert() || enemyState == EnemyState::Die)
        return;
    // The timer also runs above half health, so a boss that falls below half after ten seconds
    // calls its runners at once.
    timeSpawnEnemyRunner += engine::Time::deltaTime;
    if (timeSpawnEnemyRunner >= kRunnerEvery && health < 0.5f * healthBase) {
        timeSpawnEnemyRunner = 0.f;
        runners_ = StartCoroutine(SpawnRunnerEnemy());
    }
}

engine::Routine BossHumanFishController::SpawnRunnerEnemy() {
    const int n = engine::Random::Range(3, 6);
    for (int i = 0; i < n; ++i) {
        co_await engine::WaitForSeconds(0.2f);
        // Checked after each wait, because the boss may have died or won during it.
        if (enemyState == EnemyState::Die || enemyState == EnemyState::Win)
            co_return;
        const engine::Vector3 at = transform().position();
        EnemyBase* runner =
            BossMinions::CallIn(ItemID::enemy_1_1, {at.x + static_cast<float>(engine::Random::Range(2, 4)),
                                                    at.y + engine::Random::Range(-3.f, 3.f), 0.f});
        if (!runner)
            continue;
        runner->target = target;
        // CallIn has already saved the original speed, so this one lasts only until the runner is
        // killed.
        runner->speedBase = kRunnerSpeed;
    }
}

void BossHumanFishController::HandleEvent(const std::string& name) {
    if (isInert() || !isActiveAndEnabled() || enemyState == EnemyState::Die || name != "hit")
        return;
    if (TrainManager* car = target.get())
        BossHit::Damage(*car, damage);
}

void BossHumanFishController::EnterDie() {
    enemyState = EnemyState::Die;
    // Stops a wave still being called in, so no more runners come from a fallen boss.
    StopCoroutine(runners_);
    BossHit::StopTweens(*this);
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::die, false, 1.f, false);
    SetCollider(false);
    ShowBar(false);
    if (Mirel_Game::Item* coin = Talven::GameCore::ContentPoolable::Emit(ItemID::coin_follow_1))
        coin->transform().SetPosition(transform().position());
    // Starting from index 0, the deaths at 0, 1 and 2 bring it back and the fourth, at 3, is
    // final. Only that one reaches OnEnemyDie, while a coin is emitted at each.
    if (indexBoss <= kLastComeBack) {
        StartCoroutine(SmallBoss());
        return;
    }
    WaitToKill(kLinger);
    GameEvent::OnEnemyDie.Invoke(this);
}

engine::Routine BossHumanFishController::SmallBoss() {
    co_await engine::WaitForSeconds(kComeBackAfter);
    indexBoss += 1;
    healthBase = healthBaseSmallBoss;
    health = healthBaseSmallBoss;
    damage = damageSmallBoss;
    if (HealthBarController* bar = healthBar.get())
        bar->SetValue(1.f);
    ShowBar(true);
    const engine::Vector3 s = transform().localScale();
    // Divides the current scale, so the shrinking adds up: 1, then about 0.77, 0.59 and 0.46.
    // Health and damage stay at their thirds.
    transform().SetLocalScale({s.x / kShrink, s.y / kShrink, s.z / kShrink});
    ChangeState<FreeState>();
}

void BossHumanFishController::OnRevive() {
    // Between two lives the boss is coming back by itself; a revive must not raise it early.
    if (enemyState == EnemyState::Die)
        return;
    ChangeState<FreeState>();
}

void BossHumanFishController::EnterAttack() {
    enemyState = EnemyState::Attack;
    ChangeState<Attack100HealthState>();
}

void BossHumanFishController::EnterAttack50() {
    EnemyBase::EnterAttack50();
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, false);
}
