/*
 * Drives an enemy from its spawn out of the pool to its death. Enabling reloads health and damage
 * for the mode and level, then subscribes to the battle events. Update forwards to the current
 * state object, whose calls land in the Enter, Update and Exit hooks here, and hooks ask for the
 * next state through ChangeState. Damage comes in through bullet triggers, while the enemy's own
 * strikes are timed by animation events in HandleEvent. The states share timeInState, speed and
 * the collider, so a hook depends on what the previous exit left behind.
 */
#include "enemies/EnemyBase.h"

#include "enemies/HealthBarController.h"
#include "enemies/states/EnemyStates.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/bullets/BulletBase.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"
#include "battle/characters/FxItem.h"
#include "battle/states/CarHitState.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"
#include "framework/utils/CollectionUtil.h"

#include "profile/User.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr float kDieLinger = 1.f;
constexpr float kNearCar = 10.f;
constexpr float kMaxAttackHeight = 8.f;
constexpr float kDeadHealth = 10000.f;
constexpr float kBombDamage = 100000.f;
constexpr float kBossBombShare = 0.1f;
// A boss dropping back after its strike goes at most this share of the car's top speed.
constexpr float kDropBack = 0.6f;

// In these modes a strike may put the car into its hit state; in the others the car gets
// GetHitBullet alone.
bool IsBattleMode() {
    GameMode m = GlobalData::gameMode;
    return m == GameMode::Normal || m == GameMode::BossWorld || m == GameMode::Endless;
}

} // namespace

// A pooled copy keeps its fields from the life before, so what a fight changes is set again here
// before the enemy acts.
void EnemyBase::OnEnable() {
    ILiveContentPoolable::OnEnable();
    if (FxItem* fx = hitFx.get())
        fx->Kill();
    hitFx = nullptr;
    inert_ = false;
    speed = speedBase;
    RandomSpeed = engine::Random::Range(0.f, 2.f);
    SpeedGrowingUp = 0.f;
    // Endless mode uses the enemy's own stats. Other modes look up the level's row, and when the
    // table has none, healthBase and damage keep the values they already had.
    if (GlobalData::gameMode == GameMode::Endless) {
        healthBase = enemyStatsEndless.hp;
        damage = enemyStatsEndless.atk;
    } else if (const EnemyStats* row = (enemyStatsNormal ? *enemyStatsNormal : EnemyStatsData::Get())
                                           .Row(GlobalData::levelToPlay)) {
        healthBase = row->hp;
        damage = row->atk;
    }
    if (healthConst == 0.f)
        healthConst = healthBase;
    health = healthBase;
    if (HealthBarController* bar = healthBar.get())
        bar->SetValue(1.f);
    // The bar stays hidden until the first hit shows it in TakeDamage.
    ShowBar(false);
    Bind();
    KillHitEffects();
    if (CharacterAnim* a = anim.get(); a && !skinsEnemy.empty() && isRandomSkin)
        if (CharacterSkin* skin = a->skin.get())
            skin->SetSkin(CollectionUtil::GetRandom(skinsEnemy));
}

// Each listener is removed before it is added, so a repeated call leaves one subscription per
// event. This matters for OnRevive, which Unbind does not remove: a second enable would otherwise
// answer one revive twice.
void EnemyBase::Bind() {
    if (CharacterAnim* a = anim.get()) {
        a->OnHandleEvent.RemoveListener(this, &EnemyBase::HandleEvent);
        a->OnHandleEvent.AddListener(this, &EnemyBase::HandleEvent);
    }
    GameEvent::OnPlayerLose.RemoveListener(this, &EnemyBase::OnWin);
    GameEvent::OnPlayerLose.AddListener(this, &EnemyBase::OnWin);
    GameEvent::OnReviveGame.RemoveListener(this, &EnemyBase::OnRevive);
    GameEvent::OnReviveGame.AddListener(this, &EnemyBase::OnRevive);
    GameEvent::OnPlayerWin.RemoveListener(this, &EnemyBase::OnLose);
    GameEvent::OnPlayerWin.AddListener(this, &EnemyBase::OnLose);
    bound_ = true;
}

void EnemyBase::Unbind() {
    if (CharacterAnim* a = anim.get())
        a->OnHandleEvent.RemoveListener(this, &EnemyBase::HandleEvent);
    GameEvent::OnPlayerLose.RemoveListener(this, &EnemyBase::OnWin);
    GameEvent::OnPlayerWin.RemoveListener(this, &EnemyBase::OnLose);
    bound_ = false;
}

void EnemyBase::OnDisable() {
    Unbind();
}

void EnemyBase::Start() {
    healthConst = healthBase;
}

void EnemyBase::OnDestroy() {
    Unbind();
    // Unbind keeps this subscription, so it must go here, or the event would still point at a
    // destroyed enemy.
    GameEvent::OnReviveGame.RemoveListener(this, &EnemyBase::OnRevive);
    if (currentState)
        currentState->ExitState();
    currentState.reset();
}

void EnemyBase::Update() {
    if (inert_)
        return;
    if (currentState)
        currentState->UpdateState();
    // The order falls as the enemy stands higher: y 3 gives -23 and y -2 gives -18. The cast drops
    // the fraction, so enemies within the same unit of height can share an order.
    if (engine::Renderer* r = meshRenderer.get())
        r->SetSortingOrder(static_cast<int>(-20.f - transform().position().y));
}

// The old state's exit runs before the new state's enter. Exits undo what their state changed,
// such as the 12 that ExitFlyHitCar takes off speed, and enters then set their own values; the
// other way round, the exit would spoil the new speed. The timer is already zero when the exit
// hook runs. A null state leaves the enemy with no behaviour.
void EnemyBase::ChangeState(std::shared_ptr<IState> state) {
    timeInState = 0.f;
    if (currentState)
        currentState->ExitState();
    currentState = std::move(state);
    // The enter hook may change state again; hold this one until it returns.
    std::shared_ptr<IState> entering = currentState;
    if (entering)
        entering->EnterState();
}

void EnemyBase::TakeDamage(float amount) {
    // A dying enemy takes no more damage: its death has been counted once.
    if (enemyState == EnemyState::Die || inert_)
        return;
    if (health > 0.f && health <= healthBase)
        ShowBar(true);
    health -= amount;
    // A killing hit can give a negative share: 30 of 100 less 40 gives -0.1, and the bar is hidden
    // just below. A base of zero shows an empty bar instead of dividing by it.
    if (HealthBarController* bar = healthBar.get())
        bar->SetValue(healthBase > 0.f ? health / healthBase : 0.f);
    if (health <= 0.f) {
        ShowBar(false);
        SetCollider(false);
        // Health is lifted to 10000 before the state change, so it no longer reads as zero or less
        // while the enemy dies.
        health = kDeadHealth;
        ChangeState<DieState>();
    }
}

void EnemyBase::OnTriggerEnter2D(engine::Collider2D& other) {
    if (inert_ || !other.CompareTag("Bullet"))
        return;
    BulletBase* bullet = other.GetComponentInParent<BulletBase>();
    if (!bullet || !bullet->isAlive())
        return;
    // Taken before BulletHit, so the effect appears where the bullet met the enemy whatever that
    // call does to the bullet.
    const engine::Vector3 bulletAt = bullet->transform().position();
    bullet->BulletHit();
    hitEffect = bullet->hitEffect;
    const bool boss = typeEnemy == TypeEnemy::Boss_Normal || typeEnemy == TypeEnemy::Boss_World;
    if (bullet->isBombPlane) {
        // A bomb takes a tenth of a boss's base health, 500 of 5000, so a boss outlasts several.
        // Other enemies take a flat 100000.
        TakeDamage(boss ? healthBase * kBossBombShare : kBombDamage);
        // Loud or soft for this blast only: the player's volume settings stay as they are.
        if (AudioManager* audio = AudioManager::instance.get())
            audio->PlayAtVolume("boomPlane", engine::Random::Range(0.f, 1.f));
    } else {
        TakeDamage(bullet->bulletCurrentDamage);
    }
    if (hitEffect != ItemID::None)
        if (auto* fx = dynamic_cast<FxItem*>(Talven::GameCore::ContentPoolable::Emit(hitEffect))) {
            // Remembered so that the next OnEnable can end an effect left from this life.
            hitFx = fx;
            if (engine::Transform* anchor = hitPos.get()) {
                // On a boss the effect marks the point of impact, on others the anchor. Parenting
                // it makes it move with the enemy and lets KillHitEffects find it.
                fx->transform().SetPosition(boss ? bulletAt : anchor->position());
                fx->transform().SetParent(anchor);
            } else {
                fx->transform().SetPosition(bulletAt);
            }
        }
    if (bullet->isBazoka)
        if (AudioManager* audio = AudioManager::instance.get())
            audio->Play("bazoka2");
}

void EnemyBase::KillHitEffects() {
    engine::Transform* anchor = hitPos.get();
    if (!anchor)
        return;
    // Killing a child may take it off the anchor: walk a copy.
    const std::vector<engine::Transform*> children = anchor->children();
    for (engine::Transform* child : children)
        if (auto* fx = child->GetComponent<FxItem>())
            fx->Kill();
}

// A strike lands when the clip raises one of the three event names, not when the attack state
// begins. A looping attack clip therefore hits once for each such event.
void EnemyBase::HandleEvent(const std::string& name) {
    if (inert_ || !isActiveAndEnabled() || enemyState == EnemyState::Die)
        return;
    if (name != "attack" && name != "attack_tracking" && name != "hit")
        return;
    TrainManager* car = target.get();
    if (!car)
        return;
    // The amount is stored on the car before either call below, so it is in place whichever one
    // handles the hit. A car already in its hit state does not enter it again.
    car->damageGiven = damage;
    if (car->carState != CarState::Hit && IsBattleMode())
        car->ChangeState<CarHitState>();
    else
        car->GetHitBullet();
}

void EnemyBase::OnRevive() {
    ChangeState<FollowCar>();
}

// The names take the enemy's side: this answers OnPlayerLose, and OnLose answers OnPlayerWin.
void EnemyBase::OnWin() {
    ChangeState<EnemyVictoryState>();
}

void EnemyBase::OnLose() {
    // The player won. The enemy stays with its last clip and acts no more; it is not torn off its
    // pooled copy, so the copy comes back whole at its next spawn.
    inert_ = true;
    Unbind();
}

// Kills without going through TakeDamage, yet EnterDie still drops the coin, raises OnEnemyDie and
// counts the kill.
void EnemyBase::Lose() {
    ChangeState<DieState>();
}

void EnemyBase::QuestCheking() {
    User& user = User::Instance();
    for (ItemID counter : {ItemID::Kill100Zombies, ItemID::Kill400Zombies, ItemID::Kill1000Zombies,
                           ItemID::Kill1500Zombies, ItemID::Kill3000Zombies, ItemID::Kill5000Zombies})
        user.Item(counter) += 1;
}

// At speed 5 and a frame of 0.02 s the step is 0.1: from 0.4 away the enemy covers a quarter of
// the gap, from 0.05 it lands on the point. The zero check keeps the division from a zero
// distance.
void EnemyBase::MoveToward(engine::Vector3 point, float v) {
    engine::Vector3 at = transform().position();
    engine::Vector3 d = point - at;
    float dist = d.magnitude();
    float step = v * engine::Time::deltaTime;
    transform().SetPosition(dist <= step || dist == 0.f ? point : at + d * (step / dist));
}

// Distances to this point ignore height, which is why StepChase tests height separately. Without a
// car it is the enemy's own position, at distance zero.
engine::Vector3 EnemyBase::ChasePoint() const {
    const TrainManager* car = target.get();
    engine::Vector3 at = transform().position();
    if (!car)
        return at;
    engine::Vector3 c = car->transform().position();
    return {c.x, at.y, c.z};
}

engine::Vector3 EnemyBase::ShootingPoint() const {
    engine::Vector3 point = ChasePoint();
    const TrainManager* car = target.get();
    if (!car)
        return point;
    // With the car at x 10 and a reach of 3, an enemy at x 4 aims for 7 and one at x 15 aims for
    // 13.
    point.x += transform().position().x < car->transform().position().x ? -distanceAttack : distanceAttack;
    return point;
}

// A missing figure or clip counts as length zero, so a state that waits for its clip ends on its
// first update.
float EnemyBase::ClipLength(AnimID animId, float playSpeed) const {
    CharacterAnim* a = anim.get();
    AnimData* data = a ? a->GetAnimData(animId, playSpeed) : nullptr;
    return data ? data->duration : 0.f;
}

void EnemyBase::SetCollider(bool on) {
    if (engine::CapsuleCollider2D* c = capsuleCollider2D.get())
        c->SetEnabled(on);
}

void EnemyBase::ShowBar(bool on) {
    if (HealthBarController* bar = healthBar.get())
        bar->gameObject().SetActive(on);
}

void EnemyBase::EnterSpawn() {
    enemyState = EnemyState::Spawn;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::spawn, false, 1.f, false);
    // Bullets cannot hit an enemy that is still spawning; ExitSpawn turns the collider back on
    // whichever state follows.
    SetCollider(false);
}

void EnemyBase::UpdateSpawn() {
    timeInState += engine::Time::deltaTime;
    if (timeInState >= ClipLength(AnimID::spawn, 1.f))
        ChangeState<FollowCar>();
}

void EnemyBase::ExitSpawn() {
    SetCollider(true);
}

void EnemyBase::EnterFollowCar() {
    enemyState = EnemyState::FollowCar;
    // Built from speedBase rather than the current speed, so entering again never adds up: a base
    // of 2 gives about 4 to 6.
    speed = speedBase + engine::Random::Range(2.f, 4.f);
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 1.5f, false);
    SetCollider(true);
}

void EnemyBase::UpdateFollowCar() {
    if (StepChase())
        ChangeState<AttackState>();
}

bool EnemyBase::StepChase() {
    TrainManager* car = target.get();
    if (!car)
        return false;
    targetComeTo = ChasePoint();
    float d = (targetComeTo - transform().position()).magnitude();
    // Farther than 10 away the enemy keeps its own height; nearer, it heads for the car itself and
    // so comes down or up to it.
    if (d <= kNearCar)
        targetComeTo = car->transform().position();
    // The bonus gains 0.5 a second up to RandomSpeed + 3 and lasts across states until the next
    // enable. A RandomSpeed of 1 tops out near 4 after about 8 seconds.
    if (SpeedGrowingUp < RandomSpeed + 3.f)
        SpeedGrowingUp += 0.5f * engine::Time::deltaTime;
    MoveToward(targetComeTo, speed + SpeedGrowingUp);
    // The distance is the one measured before this frame's step, while the height is read after
    // it.
    return d <= distanceAttack && transform().position().y < kMaxAttackHeight;
}

void EnemyBase::EnterAttack() {
    enemyState = EnemyState::Attack;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::attack_1, true, 1.f, false);
}

void EnemyBase::UpdateAttack() {
    if (!target)
        return;
    // Attack starts within distanceAttack but ends 5 beyond it, for example 3 and 8, so small
    // movements of the car do not flip the enemy between chasing and attacking.
    if ((ChasePoint() - transform().position()).magnitude() >= distanceAttack + 5.f)
        ChangeState<FollowCar>();
}

void EnemyBase::EnterAttackSkill() {
    enemyState = EnemyState::Attack;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::attack_1, true, 1.f, false);
}

void EnemyBase::EnterFlyHitCar() {
    enemyState = EnemyState::FlyToHitCar;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 1.f, false);
    // ExitFlyHitCar takes the same 12 off again, so the two numbers must change together.
    speed += 12.f;
}

void EnemyBase::UpdateFlyHitCar() {
    TrainManager* car = target.get();
    if (!car)
        return;
    engine::Vector3 point = car->transform().position() + engine::Vector3(0.f, 4.f, 0.f);
    MoveToward(point, speed + SpeedGrowingUp);
    if ((point - transform().position()).magnitude() <= 5.f && transform().position().y < kMaxAttackHeight)
        ChangeState<AttackState>();
}

void EnemyBase::ExitFlyHitCar() {
    speed -= 12.f;
}

void EnemyBase::EnterDie() {
    enemyState = EnemyState::Die;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::die, false, 1.f, false);
    // Repeated from TakeDamage because Lose gets here without it.
    SetCollider(false);
    ShowBar(false);
    if (Mirel_Game::Item* coin = Talven::GameCore::ContentPoolable::Emit(ItemID::coin_follow_1))
        coin->transform().SetPosition(transform().position());
    WaitToKill(typeEnemy == TypeEnemy::Boss_World ? ClipLength(AnimID::die, 1.f) : kDieLinger);
    // Raised after enemyState is set to Die, so listeners already see a dying enemy.
    GameEvent::OnEnemyDie.Invoke(this);
    if (GlobalData::gameMode == GameMode::CollectFuel)
        GoldFxEnemyDie();
    QuestCheking();
}

void EnemyBase::GoldFxEnemyDie() {
    if (Mirel_Game::Item* fx = Talven::GameCore::ContentPoolable::Emit(ItemID::FxGoldEnemyDie))
        fx->transform().SetPosition(transform().position());
}

void EnemyBase::EnterWin() {
    enemyState = EnemyState::Win;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::victory, true, 1.f, false);
}

void EnemyBase::EnterFollowCarSlow() {
    enemyState = EnemyState::FollowCar;
    speed = speedBase * 0.6f;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 0.5f, false);
    SetCollider(true);
}

void EnemyBase::UpdateFollowCarSlow() {
    const TrainManager* car = target.get();
    if (!car)
        return;
    engine::Vector3 point = ChasePoint();
    float before = (point - transform().position()).magnitude();
    // The slowed follow is a boss dropping back for its next run at the car. Still faster than the
    // car, it would stay on top of it for good, below the gun's reach and never striking again.
    MoveToward(point, std::min(speed + SpeedGrowingUp, car->MaxSpeed * kDropBack));
    // The enemy keeps to the slow pace until the car is distanceAttackSkill ahead, 10 by default,
    // then chases at full speed. The distance is the one before this step.
    if (before >= distanceAttackSkill)
        ChangeState<FollowCar>();
}

void EnemyBase::EnterFlyRandom() {
    enemyState = EnemyState::FlyRandom;
    randomPosOffset = engine::Random::Range(0, 5);
    timeInRandomMove = engine::Random::Range(3.f, 5.f);
    engine::Tween::LocalMoveY(transform(), engine::Random::Range(2.f, 9.f), 2.f);
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 1.f, false);
}

void EnemyBase::UpdateFlyRandom() {
    TrainManager* car = target.get();
    if (!car)
        return;
    engine::Vector3 c = car->transform().position();
    // Hovers 4 plus the random offset above the car: an offset of 2 over a car at y 1 gives y 7.
    MoveToward({c.x, c.y + 4.f + static_cast<float>(randomPosOffset), c.z}, speed + SpeedGrowingUp);
    timeInState += engine::Time::deltaTime;
    if (timeInState >= timeInRandomMove)
        ChangeState<FollowCar>();
}

void EnemyBase::EnterAttack100() {
    enemyState = EnemyState::Attack100;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::attack_2, true, 1.f, false);
}

// Only counts time; leaving the state is up to a variant or to an outside change such as death or
// a battle event.
void EnemyBase::UpdateAttack100() {
    timeInState += engine::Time::deltaTime;
}

void EnemyBase::EnterAttack50() {
    enemyState = EnemyState::Attack50;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::attack_1, true, 1.f, false);
}

void EnemyBase::UpdateAttack50() {
    timeInState += engine::Time::deltaTime;
}

void EnemyBase::EnterFree() {
    enemyState = EnemyState::Free;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, false);
    SetCollider(true);
}

void EnemyBase::EnterLeaveTheCar() {
    enemyState = EnemyState::LeaveTheCar;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 1.5f, false);
    SetCollider(true);
    engine::Vector3 s = transform().localScale();
    // Flips only a positive scale, so entering again does not turn the figure back.
    if (s.x > 0.f)
        transform().SetLocalScale({-s.x, s.y, s.z});
    speed = speedBase * 0.8f;
}

void EnemyBase::UpdateLeaveTheCar() {
    // The point is always 5 to the right of the enemy, so it keeps moving right and never arrives.
    MoveToward(transform().position() + engine::Vector3(5.f, 0.f, 0.f), speed);
    if (TrainManager* car = target.get();
        car && (car->transform().position() - transform().position()).magnitude() < 10.f)
        speed = car->MaxSpeed;
}

void EnemyBase::EnterPowerUp() {
    enemyState = EnemyState::PowerUp;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::powerUp, true, 1.f, false);
}

void EnemyBase::UpdatePowerUp() {
    timeInState += engine::Time::deltaTime;
    // Uses the same play speed of 1 as EnterPowerUp, so the wait matches the clip.
    if (timeInState >= ClipLength(AnimID::powerUp, 1.f))
        ChangeState<FollowCar>();
}

std::string EnemyBase::DumpInfo() const {
    return "enemy state " + std::to_string(static_cast<int>(enemyState)) + " health " +
           std::to_string(static_cast<int>(health));
}
