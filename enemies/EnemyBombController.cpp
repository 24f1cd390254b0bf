/*
 * Chases the car and blows up on it. The follow update adds a tutorial check to the base chase,
 * and the attack keeps closing in until an "attack" event reaches HandleEvent. That handler hits
 * the car, shows the blast and enters DieState. EnterDie then carries out the whole death itself
 * instead of calling the base version.
 */
#include "enemies/EnemyBombController.h"

#include "enemies/states/EnemyStates.h"

#include "battle/GlobalData.h"
#include "battle/boosters/NameBooster.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/states/CarHitState.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

#include "profile/User.h"

#include "engine/core/Time.h"

namespace {

constexpr int kTutorialStep = 2;
constexpr int kTutVipStep = 3;

} // namespace

void EnemyBombController::OnEnable() {
    EnemyBase::OnEnable();
    ChangeState<SpawnState>();
}

void EnemyBombController::UpdateFollowCar() {
    EnemyBase::UpdateFollowCar();
    TrainManager* car = target.get();
    // Tested after the base update, so a bomb already in Die can't slow the battle.
    if (!car || enemyState == EnemyState::Die)
        return;
    User& user = User::Instance();
    // The distance runs to targetComeTo, not to the car's live position. Both tests must pass: a
    // bomb 30 units away slows time only while TutPlay is 2.
    if ((targetComeTo - transform().position()).magnitude() > kTutorialReach ||
        user.Item(ItemID::TutPlay) != kTutorialStep)
        return;
    engine::Time::timeScale = kTutorialTimeScale;
    // Held every frame; written once, since each write saves the profile and announces the change.
    if (user.Item(ItemID::TutBoosterVip) != kTutVipStep)
        user.Item(ItemID::TutBoosterVip) = kTutVipStep;
    targetComeTo = car->transform().position();
    GameEvent::OnSetTrueTutVip.Invoke(NameBooster::Plane);
}

void EnemyBombController::EnterAttack() {
    EnemyBase::EnterAttack();
    // Comes after the base entry so that this value stands. A speedBase of 3 gives 1.8.
    speed = speedBase * 0.6f;
}

void EnemyBombController::UpdateAttack() {
    EnemyBase::UpdateAttack();
    // The base update can end the attack, and a bomb in another state must not take this extra
    // step.
    if (enemyState != EnemyState::Attack)
        return;
    MoveToward(ChasePoint(), speed + SpeedGrowingUp);
}

void EnemyBombController::HandleEvent(const std::string& name) {
    // Once EnterDie has set Die, further events are dropped, so one bomb hits the car once.
    if (name != "attack" || isInert() || !isActiveAndEnabled() || enemyState == EnemyState::Die)
        return;
    TrainManager* car = target.get();
    if (!car)
        return;
    // Set before the hit, so the damage is in place whichever branch runs.
    car->damageGiven = damage;
    GameMode mode = GlobalData::gameMode;
    // A car already in Hit doesn't enter that state again. In Endless an unhit car goes to
    // CarHitState; in CollectFuel it gets GetHitBullet.
    if (car->carState == CarState::Hit || (mode != GameMode::Normal && mode != GameMode::Endless))
        car->GetHitBullet();
    else
        car->ChangeState<CarHitState>();
    if (AudioManager* audio = AudioManager::instance.get())
        audio->Play("ombom");
    if (Mirel_Game::Item* blast = Talven::GameCore::ContentPoolable::Emit(ItemID::enemy_hit_bazoka_1))
        blast->transform().SetPosition(car->transform().position() + engine::Vector3(-1.f, 1.f, 0.f));
    ChangeState<DieState>();
}

void EnemyBombController::EnterDie() {
    // A bomb is spent, not slain: it counts for the level but for no kill quest, and leaves at once.
    enemyState = EnemyState::Die;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::die, false, 1.f, false);
    SetCollider(false);
    ShowBar(false);
    if (Mirel_Game::Item* coin = Talven::GameCore::ContentPoolable::Emit(ItemID::coin_follow_1))
        coin->transform().SetPosition(transform().position());
    GameEvent::OnEnemyDie.Invoke(this);
    if (GlobalData::gameMode == GameMode::CollectFuel)
        GoldFxEnemyDie();
    // Last, because the coin, the event and the gold effect still use this enemy or its position.
    Kill();
}
