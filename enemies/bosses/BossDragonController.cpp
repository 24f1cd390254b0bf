/*
 * Runs the dragon as a state machine whose Enter, Update and Exit hooks set the animation, the
 * movement and the next state. In boss mode it goes from spawn to a rest, a heal, an approach, an
 * attack and the way home to rest again; TypeDragonAttack, switched as an attack exits, makes bite
 * and breath alternate. In other modes it follows the car and attacks in flight, then follows more
 * slowly. Breaths, the jump and the healing effect outlast the call that starts them, so they are
 * kept in members for later hooks to stop.
 */
#include "enemies/bosses/BossDragonController.h"

#include "enemies/HealthBarController.h"
#include "enemies/bosses/BossHit.h"
#include "enemies/states/EnemyStates.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/characters/FxItem.h"

#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

#include "profile/User.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>

namespace {

// Distance from startPos at which the dragon counts as home; an exact match of positions is not
// needed.
constexpr float kHome = 0.5f;
// Stretches distanceAttack for the breath: with a distanceAttack of 10, the bite starts within 10
// units and the breath within 13.
constexpr float kFarReach = 1.3f;
constexpr float kBiteSpeed = 1.5f;
constexpr float kBites = 3.f;
constexpr float kRedJumpExtra = 2.f;

bool BossMode() {
    return GlobalData::gameMode == GameMode::BossWorld;
}

void Sound(const char* name, bool play) {
    if (AudioManager* audio = AudioManager::instance.get()) {
        if (play)
            audio->Play(name);
        else
            audio->Stop(name);
    }
}

} // namespace

void BossDragonController::OnEnable() {
    EnemyBase::OnEnable();
    StopFire();
    TypeDragonAttack = ::TypeDragonAttack::AttackNear;
    if (BossMode()) {
        speed = speedBase = kBossModeSpeed;
        healthBase *= kBossModeFactor;
        // Copied after the multiplication, so the fight opens with a full bar: a healthBase of 100
        // becomes 300, and health starts at 300.
        health = healthBase;
        damage *= kBossModeFactor;
        ChangeState<SpawnState>();
    } else {
        speed = speedBase = kCampaignSpeed;
        ChangeState<FollowCar>();
    }
}

void BossDragonController::OnDisable() {
    // Back in the pool, or the scene ending: no fire or roar outlives the dragon.
    StopFire();
    KillHealing();
    Sound("fxHealing", false);
    Sound("DragonAtkGan", false);
    EnemyBase::OnDisable();
}

void BossDragonController::ShowFire(float delay, float duration) {
    // Handles of finished breaths are dropped here, so the list does not grow over a long fight.
    // The rest stay, because a new breath may be scheduled while another is pending and StopFire
    // must reach both.
    std::erase_if(fireRoutines_, [](const engine::Coroutine& c) { return !c.IsRunning(); });
    fireRoutines_.push_back(StartCoroutine(DelayShowFire(delay, duration)));
}

// Both waits run in sequence: ShowFire(1.6, 1.3) lights the fire at 1.6 seconds and puts it out at
// 2.9. If the routine is stopped between them, its Fire(false) does not run, which is why StopFire
// makes that call itself.
engine::Routine BossDragonController::DelayShowFire(float delay, float duration) {
    co_await engine::WaitForSeconds(delay);
    Fire(true);
    co_await engine::WaitForSeconds(duration);
    Fire(false);
}

// Switches flames, burning box and sound together, so the box that hurts the car is enabled for
// the same span as the visible breath.
void BossDragonController::Fire(bool on) {
    if (engine::ParticleSystem* fire = fireDragon.get()) {
        if (on) {
            fire->Stop();
            fire->Clear();
            fire->Play();
        } else {
            fire->Stop();
        }
    }
    if (engine::BoxCollider2D* box = boxFire.get())
        box->SetEnabled(on);
    // The sound is addressed by name alone, so a dragon that shows no fire must not stop it:
    // StopFire also runs on dragons that are not breathing, and that would cut off another's
    // breath.
    if (on || fireShowing_)
        Sound("Dragonfire", on);
    fireShowing_ = on;
}

void BossDragonController::StopFire() {
    // Routines are stopped before the fire goes out; in the other order, a pending one could still
    // light it again.
    for (engine::Coroutine& routine : fireRoutines_)
        StopCoroutine(routine);
    fireRoutines_.clear();
    Fire(false);
}

void BossDragonController::KillHealing() {
    // Only this power-up's effect: a copy that went back to its pool may serve someone else by now.
    if (healingLife_.IsCurrent())
        if (auto* fx = healingLife_.copy.get() ? healingLife_.copy->GetComponent<FxItem>() : nullptr)
            fx->Kill();
    healingLife_ = {};
    fxHealing = nullptr;
}

void BossDragonController::EnterSpawn() {
    EnemyBase::EnterSpawn();
    if (engine::BoxCollider2D* box = boxFire.get())
        box->SetEnabled(false);
    // The handle is kept so that EnterDie can cancel smoke and roar if the dragon dies before they
    // are due.
    appear_ = StartCoroutine(IE_PlayFXAppear());
}

engine::Routine BossDragonController::IE_PlayFXAppear() {
    co_await engine::WaitForSeconds(1.4f);
    if (Mirel_Game::Item* smoke = Talven::GameCore::ContentPoolable::Emit(ItemID::smoke_1)) {
        const engine::Vector3 at = transform().position();
        smoke->transform().SetPosition({at.x, at.y - 1.f, at.z});
        smoke->transform().SetLocalScale({2.f, 2.f, 2.f});
    }
    Sound("DragonDie", true);
}

void BossDragonController::UpdateSpawn() {
    timeInState += engine::Time::deltaTime;
    if (timeInState >= ClipLength(AnimID::spawn, 1.f))
        ChangeState<FreeState>();
}

void BossDragonController::EnterFree() {
    EnemyBase::EnterFree();
    timeFree = engine::Random::Range(1.5f, 2.5f);
}

void BossDragonController::UpdateFree() {
    timeInState += engine::Time::deltaTime;
    GameManager* director = GameManager::Instance();
    // The clock keeps counting while the game is not in Playing, so if the rest has run out by
    // then, the heal starts on the first update after play resumes.
    if (timeInState >= timeFree && director && director->gameState == GameState::Playing)
        ChangeState<BossPowerUpState>();
}

void BossDragonController::EnterPowerUp() {
    EnemyBase::EnterPowerUp();
    // Any earlier effect is ended before fxHealing and healingLife_ are overwritten, since
    // afterwards nothing here could reach it.
    KillHealing();
    if (auto* fx = dynamic_cast<FxItem*>(Talven::GameCore::ContentPoolable::Emit(ItemID::fxBossHealing))) {
        fx->transform().SetPosition(transform().position());
        fx->transform().SetLocalScale({6.f, 6.f, 6.f});
        fxHealing = fx;
        // Remembers which pooled life this effect is in, so that KillHealing can tell it from a
        // later use of the same object.
        healingLife_ = fx->life();
    }
    Sound("fxHealing", true);
}

void BossDragonController::ExitPowerUp() {
    // The heal is granted on leaving the state, 5% of healthBase and capped there: with a
    // healthBase of 300, 200 becomes 215 and 290 becomes 300.
    health = std::min(healthBase, health + kHeal * healthBase);
    // A healthBase of zero shows an empty bar and avoids the division.
    if (HealthBarController* bar = healthBar.get())
        bar->SetValue(healthBase > 0.f ? health / healthBase : 0.f);
    KillHealing();
    Sound("fxHealing", false);
}

void BossDragonController::EnterFollowCar() {
    enemyState = EnemyState::FollowCar;
    speed = speedBase;
    SetCollider(true);
    CharacterAnim* a = anim.get();
    if (BossMode()) {
        if (a)
            a->PlayAnim(AnimID::run, true, 1.5f, false);
        return;
    }
    engine::Tween::MoveY(transform(), 1.f, 1.f);
    if (a)
        a->PlayAnim(AnimID::fly, true, 1.5f, false);
}

// Boss mode replaces the base chase. The distance is taken before this frame's step, so an attack
// begins one update after the step that brought the car into reach. Without a target the dragon
// stays where it is.
void BossDragonController::UpdateFollowCar() {
    if (!BossMode()) {
        EnemyBase::UpdateFollowCar();
        return;
    }
    TrainManager* car = target.get();
    if (!car)
        return;
    const engine::Vector3 point = car->transform().position();
    const float d = (point - transform().position()).magnitude();
    MoveToward(point, speed);
    if (TypeDragonAttack == ::TypeDragonAttack::AttackNear && d <= distanceAttack)
        ChangeState<Attack50HealthState>();
    else if (TypeDragonAttack == ::TypeDragonAttack::AttackFar && d <= kFarReach * distanceAttack)
        ChangeState<Attack100HealthState>();
}

void BossDragonController::EnterAttack() {
    enemyState = EnemyState::Attack;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::fly_attack, true, 1.f, false);
    ShowFire(1.6f, 1.3f);
}

void BossDragonController::UpdateAttack() {
    if (target)
        MoveToward(ChasePoint(), (speed + SpeedGrowingUp) / 1.3f);
    timeInState += engine::Time::deltaTime;
    const CharacterAnim* a = anim.get();
    // A missing animation or a time scale of zero or less falls back to 1, so ClipLength is given
    // a positive speed.
    const float playSpeed = a && a->TimeScale() > 0.f ? a->TimeScale() : 1.f;
    if (timeInState >= ClipLength(AnimID::fly_attack, playSpeed))
        ChangeState<FollowCarSlowdown>();
}

void BossDragonController::EnterFollowCarSlow() {
    enemyState = EnemyState::FollowCar;
    // Sixty percent of the base: the campaign speed of 16 drops to 9.6 until EnterFollowCar
    // restores speedBase.
    speed = speedBase * 0.6f;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::fly, true, 1.f, false);
    SetCollider(true);
}

void BossDragonController::EnterAttack50() {
    enemyState = EnemyState::Attack50;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::attack_1, true, kBiteSpeed, false);
}

void BossDragonController::UpdateAttack50() {
    timeInState += engine::Time::deltaTime;
    // Holds the state for three plays of the looping bite: if ClipLength gives 0.8 seconds, the
    // dragon leaves after 2.4.
    if (timeInState >= kBites * ClipLength(AnimID::attack_1, kBiteSpeed))
        ChangeState<LeaveTheCarState>();
}

void BossDragonController::ExitAttack50() {
    // Set on exit, so the next approach ends in a breath. ExitAttack100 sets it back, which closes
    // the cycle.
    TypeDragonAttack = ::TypeDragonAttack::AttackFar;
    Sound("DragonAtkGan", false);
}

void BossDragonController::EnterAttack100() {
    EnemyBase::EnterAttack100();
    if (!isDragonRed) {
        ShowFire(1.8f, 1.5f);
        return;
    }
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::jump, true, 1.f, false);
    const engine::Vector3 at = transform().position();
    jump_ = engine::Tween::Jump(transform(), {at.x, at.y + 4.f, at.z}, 1.f, 1, 2.f);
    // A red dragon's breath is scheduled when the jump completes, so its delay of 1.6 seconds
    // counts from there and not from the start of the state. UpdateAttack100 adds kRedJumpExtra to
    // give this longer sequence time.
    jump_.OnComplete([this] {
        if (CharacterAnim* a = anim.get())
            a->PlayAnim(AnimID::attack_2, true, 1.f, false);
        ShowFire(1.6f, 1.3f);
    });
}

void BossDragonController::UpdateAttack100() {
    timeInState += engine::Time::deltaTime;
    const float clip = ClipLength(AnimID::attack_2, 1.f);
    const bool greenOrBlue = isDragonGreen || isDragonBlue;
    if (timeInState >= (greenOrBlue ? clip : clip + kRedJumpExtra))
        ChangeState<LeaveTheCarState>();
}

void BossDragonController::ExitAttack100() {
    // A jump still under way would light the breath after the attack: it ends here too.
    jump_.Kill();
    StopFire();
    TypeDragonAttack = ::TypeDragonAttack::AttackNear;
}

void BossDragonController::EnterLeaveTheCar() {
    enemyState = EnemyState::LeaveTheCar;
    SetCollider(true);
    CharacterAnim* a = anim.get();
    if (!a)
        return;
    // AttackNear at this point means ExitAttack100 has just run, so the red dragon returns from a
    // breath with the jump animation; after a bite it runs back like the others.
    if (isDragonRed && TypeDragonAttack == ::TypeDragonAttack::AttackNear)
        a->PlayAnim(AnimID::jump, true, 1.f, false);
    else
        a->PlayAnim(AnimID::runBack, true, 2.f, false);
}

void BossDragonController::UpdateLeaveTheCar() {
    MoveToward(startPos, speed);
    if ((startPos - transform().position()).magnitude() <= kHome)
        ChangeState<FreeState>();
}

void BossDragonController::HandleEvent(const std::string& name) {
    // Animation events that arrive while the dragon is inert, disabled, healing or dying are
    // dropped before the base class can act on them.
    if (isInert() || !isActiveAndEnabled() || enemyState == EnemyState::PowerUp ||
        enemyState == EnemyState::Die)
        return;
    const bool blow = name == "attack" || name == "attack_tracking" || name == "hit";
    EnemyBase::HandleEvent(name);
    // Read after the base handler, which may have changed the state. During a bite any event
    // starts the sound, but just the three blow names add the hit effect on the car.
    if (enemyState != EnemyState::Attack50)
        return;
    if (blow)
        if (const TrainManager* car = target.get())
            if (Mirel_Game::Item* fx = Talven::GameCore::ContentPoolable::Emit(ItemID::dragonHitCar)) {
                const engine::Vector3 c = car->transform().position();
                fx->transform().SetPosition({c.x + 2.f, c.y + 2.f, 10.f});
            }
    Sound("DragonAtkGan", true);
}

void BossDragonController::EnterDie() {
    // A dragon shot down mid-breath takes its fire with it.
    StopFire();
    StopCoroutine(appear_);
    jump_.Kill();
    BossHit::StopTweens(*this);
    KillHealing();
    Sound("DragonAtkGan", false);
    EnemyBase::EnterDie();
    User& user = User::Instance();
    // One death adds one to all four counters, so they advance side by side.
    for (ItemID counter :
         {ItemID::KillBoss3Times, ItemID::KillBoss10Times, ItemID::KillBoss20Times, ItemID::KillBoss40Times})
        user.Item(counter) += 1;
}
