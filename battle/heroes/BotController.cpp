/*
 * Drives a bot fighter through its states: start, run to the car, search, shoot, and the end of
 * the battle. Game events switch the states, and the hooks record the matching characterState and
 * play its clip. FindingTarget starts a routine that polls the director's enemy list and moves on
 * to shooting when it finds someone in range. The shooting clip then raises \"shoot\" events, and
 * OnShootEvent turns each into a rocket or a bullet aimed at the stored target. Listeners live
 * from OnEnable to OnDisable, so a disabled bot does not react to the battle.
 */
#include "battle/heroes/BotController.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/bullets/BulletBot.h"
#include "battle/bullets/RocketController.h"
#include "battle/car/TrainManager.h"
#include "battle/characters/CharacterAnim.h"
#include "battle/characters/CharacterSkin.h"
#include "battle/heroes/states/CharDieState.h"
#include "battle/heroes/states/CharFindingTargetState.h"
#include "battle/heroes/states/CharMovingToCarState.h"
#include "battle/heroes/states/CharShootState.h"
#include "battle/heroes/states/CharStartState.h"
#include "battle/heroes/states/CharVictoryState.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/audio/AudioManager.h"
#include "framework/content/ContentPoolable.h"

#include "profile/User.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Turns a shot about z so that its right axis runs along `direction` (side view: no flip about y,
// also for a shot aimed straight back).
void PointRight(engine::Transform& shot, engine::Vector3 direction) {
    // Only the ratio of the parts matters, not the length: (15, 10) gives about 33.7 degrees, and
    // a shot straight back gives 180.
    const float degrees = std::atan2(direction.y, direction.x) * engine::Mathf::Rad2Deg;
    shot.SetRotation(engine::Quaternion::Euler(0.f, 0.f, degrees));
}

// An enemy still spawning or already dying is not a valid target, though it may still be in the
// director's list.
bool Shootable(const EnemyBase& enemy) {
    return enemy.enemyState != EnemyState::Spawn && enemy.enemyState != EnemyState::Die;
}

} // namespace

void BotController::OnEnable() {
    CharacterBase::OnEnable();
    ChangeState<CharStartState>();
    Bind();
    SetSkin();
}

void BotController::OnDisable() {
    CharacterBase::OnDisable();
    Unbind();
}

// Unbinding first makes repeated calls harmless: each listener ends up registered once. An entry
// added here needs its counterpart in Unbind, or it would outlive OnDisable.
void BotController::Bind() {
    Unbind();
    GameEvent::OnPlayerWin.AddListener(this, &BotController::OnWin);
    GameEvent::OnPlayerLose.AddListener(this, &BotController::OnLose);
    GameEvent::OnStartGame.AddListener(this, &BotController::OnStartGame);
    GameEvent::OnMoveToPlay.AddListener(this, &BotController::OnMoveToPlay);
    GameEvent::OnReviveGame.AddListener(this, &BotController::OnReviveGame);
    GameEvent::OnEquipSkin.AddListener(this, &BotController::OnEquipSkin);
    if (CharacterAnim* a = anim.get())
        a->OnHandleEvent.AddListener(this, &BotController::OnShootEvent);
}

void BotController::Unbind() {
    GameEvent::OnPlayerWin.RemoveListener(this, &BotController::OnWin);
    GameEvent::OnPlayerLose.RemoveListener(this, &BotController::OnLose);
    GameEvent::OnStartGame.RemoveListener(this, &BotController::OnStartGame);
    GameEvent::OnMoveToPlay.RemoveListener(this, &BotController::OnMoveToPlay);
    GameEvent::OnReviveGame.RemoveListener(this, &BotController::OnReviveGame);
    GameEvent::OnEquipSkin.RemoveListener(this, &BotController::OnEquipSkin);
    if (CharacterAnim* a = anim.get())
        a->OnHandleEvent.RemoveListener(this, &BotController::OnShootEvent);
}

void BotController::ChangeState(std::shared_ptr<IState> state) {
    // A search belongs to the finding state it was started by: a bot that has moved on (to a win,
    // a defeat, a stun) must not be switched to shooting by it later.
    StopCoroutine(finding_);
    SwitchState(state);
    // The name and the aim below read characterState, so they must come after the switch to show
    // the new state.
    gameObject().setName(ToString(characterState));
    // The weapon arm follows the aim point while shooting; every other clip keeps its own pose.
    if (CharacterSkin* skin = characterSkin.get())
        if (engine::SkeletonAnimation* figure = skin->anim.get(); figure && figure->valid())
            figure->SetAimTarget(kAimConstraint,
                                 characterState == CharacterState::Shoot ? posAimZombie.get() : nullptr);
}

void BotController::OnStartGame() {
    ChangeState<CharFindingTargetState>();
}

void BotController::OnMoveToPlay() {
    ChangeState<CharMovingToCarState>();
}

// A revived bot goes straight back to searching; it does not repeat the run to the car.
void BotController::OnReviveGame() {
    ChangeState<CharFindingTargetState>();
}

void BotController::OnWin() {
    ChangeState<CharVictoryState>();
}

void BotController::OnLose() {
    ChangeState<CharDieState>();
}

void BotController::SetSkin() {
    User& user = User::Instance();
    if (!user.userData)
        return;
    // Each character type has its own profile slot: the equipped hero is asked for first, and the
    // slot's whole list is kept for the fallback. Other types return before slot is used, so it is
    // never null past the switch.
    std::shared_ptr<UserBot> hero;
    const std::vector<std::shared_ptr<UserBot>>* slot = nullptr;
    switch (typeCharacter) {
    case TypeCharacter::Bazoka:
        hero = user.UserBot3Using();
        slot = &user.UserBots3();
        break;
    case TypeCharacter::AK:
        hero = user.UserBot2Using();
        slot = &user.UserBots2();
        break;
    case TypeCharacter::Piston:
        hero = user.UserBot1Using();
        slot = &user.UserBots1();
        break;
    default:
        return;
    }
    // A profile that has not equipped this slot yet shows the slot's own hero, not the player's.
    if (!hero && !slot->empty()) {
        // Takes the first hero marked as in use, or else the first in the list. That entry can be
        // null, which is why hero is tested again before the skin is set.
        const auto using_ = std::ranges::find_if(*slot, [](const auto& h) { return h && h->isUsing; });
        hero = using_ != slot->end() ? *using_ : slot->front();
    }
    if (CharacterSkin* skin = characterSkin.get(); skin && hero)
        skin->SetSkin(::ToString(hero->skin));
}

// ---- hooks ----

void BotController::CharStart() {
    // The hooks in this section record their state themselves; ChangeState and the search loop
    // depend on that value.
    characterState = CharacterState::Start;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::victory, true, 1.f, true);
}

void BotController::MovingToCar() {
    characterState = CharacterState::MovingToCar;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::run, true, 1.5f, true);
}

void BotController::CharJumpIntoTheCarState() {
    characterState = CharacterState::JumpIntoTheCar;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::jump, false, 1.f, true);
}

// Boarding ends in the search, not in shooting, because no target has been chosen yet.
void BotController::OnGetInTheCar() {
    ChangeState<CharFindingTargetState>();
}

void BotController::Free() {
    characterState = CharacterState::Free;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, true);
}

void BotController::FindingTarget() {
    // The old target is dropped, so a new search picks from the current list and a late shooting
    // event finds nothing to fire at.
    target.Reset();
    characterState = CharacterState::FindingTarget;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, true);
    // Started after characterState is set, since the routine loops only while the state is
    // FindingTarget. The handle is kept so that ChangeState can stop the search.
    finding_ = StartCoroutine(FindingTargetRoutine());
}

// Starts the shooting clip and picks a height offset for this target. No shot leaves here: the
// bullets and rockets come from the clip's events in OnShootEvent.
void BotController::Shoot() {
    characterState = CharacterState::Shoot;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::shoot, true, 1.f, true);
    // Cleared first so that the offset of an earlier target does not carry over.
    randomPosToShoot = 0.f;
    const EnemyBase* enemy = target.get();
    if (!enemy)
        return;
    // Bosses get a whole-number offset of at least 2, drawn once per entry into the state, so one
    // burst keeps its height.
    if (IsBoss(enemy->typeEnemy))
        randomPosToShoot = static_cast<float>(engine::Random::Range(2, 6));
    // Comes second on purpose of the result: in collect mode a target above height 2 replaces a
    // boss's offset with a small downward one.
    if (GlobalData::gameMode == GameMode::CollectFuel && enemy->transform().position().y > 2.f)
        randomPosToShoot = engine::Random::Range(-1.f, 0.f);
}

void BotController::Reload() {
    characterState = CharacterState::Reload;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::idle, true, 1.f, true);
}

void BotController::Die() {
    characterState = CharacterState::Die;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::die, false, 1.f, true);
}

void BotController::Victory() {
    characterState = CharacterState::Victory;
    if (CharacterAnim* a = anim.get())
        a->PlayAnim(AnimID::victory, true, 1.f, true);
}

// ---- targets ----

EnemyBase* BotController::FindTarget() const {
    GameManager* director = GameManager::Instance();
    // The director's living count ends the search early without walking a list that may hold only
    // empty slots.
    if (!director || director->enemiesCurrentAmount < 1)
        return nullptr;
    const engine::Vector3 at = transform().position();
    // Comparing squared distances spares a square root per enemy.
    const float rangeSq = botDetectRange * botDetectRange;
    // Returns the first match, not the nearest. The director appends new enemies and keeps the
    // order when it compacts, so this is the longest-standing enemy that qualifies. Slots emptied
    // by a death are skipped.
    for (const engine::Ref<EnemyBase>& entry : director->listEnemy) {
        EnemyBase* enemy = entry.get();
        if (!enemy)
            continue;
        const engine::Vector3 p = enemy->transform().position();
        if (p.y < kMaxTargetHeight && (p - at).sqrMagnitude() < rangeSq && Shootable(*enemy))
            return enemy;
    }
    return nullptr;
}

// Looks for a target at once and then every kSearchInterval seconds until one is found or the
// state changes.
engine::Routine BotController::FindingTargetRoutine() {
    if (const EnemyBase* kept = target.get(); kept && Shootable(*kept)) {
        ChangeState<CharShootState>();
        co_return;
    }
    while (characterState == CharacterState::FindingTarget) {
        if (const EnemyBase* kept = target.get(); kept && Shootable(*kept))
            co_return;
        if (EnemyBase* found = FindTarget()) {
            // Stored before the state changes, because Shoot reads the target to choose its height
            // offset.
            target = found;
            ChangeState<CharShootState>();
            // Ends at once after the switch: the bot has left the finding state, and another pass
            // could choose again.
            co_return;
        }
        co_await engine::WaitForSeconds(kSearchInterval);
    }
}

// ---- shots ----

void BotController::OnShootEvent(const std::string& name) {
    // The clip may still fire an event after the target was dropped: nothing to aim at then.
    EnemyBase* enemy = target.get();
    engine::Transform* muzzle = rocketPos.get();
    // Other clip events are ignored, and rocketPos serves as the muzzle for bullets as well as
    // rockets.
    if (name != "shoot" || !enemy || !muzzle)
        return;
    // The event comes during the figure's update, before the muzzle's follower has moved.
    if (auto* follower = muzzle->GetComponent<engine::BoneFollower>())
        follower->Follow();
    const engine::Vector3 from = muzzle->position();
    const GameMode mode = GlobalData::gameMode;
    GameManager* director = GameManager::Instance();
    TrainManager* car = director ? director->trainManager.get() : nullptr;
    // Only in collect mode do shots become children of the car, so that they travel along with it.
    // Elsewhere this stays null and they fly free.
    engine::Transform* rideWith = mode == GameMode::CollectFuel && car ? &car->transform() : nullptr;

    if (typeCharacter == TypeCharacter::Bazoka) {
        if (auto* rocket =
                dynamic_cast<RocketController*>(Talven::GameCore::ContentPoolable::Emit(ItemID::rocket_1))) {
            rocket->transform().SetPosition(from);
            // The rocket's angle comes from a fixed direction per kind of target; distance and
            // height enter through CaculateForce. Angle, force and damage are set before AddForce
            // launches it.
            PointRight(rocket->transform(), CaculateDir());
            rocket->force = CaculateForce();
            rocket->SetDamage(typeBot);
            rocket->AddForce();
            if (rideWith)
                rocket->transform().SetParent(rideWith);
        }
        if (Mirel_Game::Item* flash = Talven::GameCore::ContentPoolable::Emit(ItemID::bazoka_flash_1)) {
            // Parented before it is placed, so the position is set in world space under the bot:
            // one unit behind the muzzle along x.
            flash->transform().SetParent(&transform());
            flash->transform().SetPosition(from - engine::Vector3(1.f, 0.f, 0.f));
        }
        if (AudioManager* audio = AudioManager::instance.get())
            audio->Play("bazoka");
        // Rockets end here, even when none could be emitted, so this type never falls through to a
        // bullet.
        return;
    }

    auto* bullet = dynamic_cast<BulletBot*>(Talven::GameCore::ContentPoolable::Emit(ItemID::bullet_bot_1));
    if (!bullet)
        return;
    bullet->typeBot = typeBot;
    bullet->transform().SetPosition(from);
    const engine::Vector3 at = enemy->transform().position();
    // Aims above the target's position. A target at height 0.5 is aimed 0.5 higher; one at height
    // 4 is aimed 3 higher, or 2 in BossWorld. The random offset from Shoot comes on top, so a boss
    // at height 4 with offset 2 is aimed at 9 in Normal. boss_fly keeps the low raise at any
    // height.
    float raise = 0.5f + randomPosToShoot;
    if (at.y > 1.f && enemy->id != ItemID::boss_fly)
        raise = (mode == GameMode::BossWorld ? 2.f : 3.f) + randomPosToShoot;
    PointRight(bullet->transform(), at + engine::Vector3(0.f, raise, 0.f) - from);
    bullet->SetDamage(typeBot);
    bullet->AddForce();
    if (rideWith)
        bullet->transform().SetParent(rideWith);
}

// OnShootEvent uses only the angle of this vector: (40, 0) is level, (40, 10) climbs about 14
// degrees and (15, 10) about 34. Flyers get a climbing shot, flatter in BossWorld.
engine::Vector3 BotController::CaculateDir() const {
    const EnemyBase* enemy = target.get();
    if (!enemy)
        return {40.f, 0.f, 0.f};
    const GameMode mode = GlobalData::gameMode;
    if (enemy->typeEnemy == TypeEnemy::Enemy_Fly || enemy->id == ItemID::boss_fly)
        return mode == GameMode::BossWorld ? engine::Vector3{40.f, 10.f, 0.f}
                                           : engine::Vector3{15.f, 10.f, 0.f};
    if (mode != GameMode::Normal)
        return {40.f, 0.f, 0.f};
    // In Normal mode an id containing \"dragon\" is treated like a flyer, whatever its type.
    return ::ToString(enemy->id).find("dragon") != std::string::npos ? engine::Vector3{15.f, 10.f, 0.f}
                                                                     : engine::Vector3{40.f, 0.f, 0.f};
}

// Adds up distance, height difference and a term per mode. In Normal, distance 8.5, level height
// and enemy speed 3 give 35 + 10 - 6 = 39. In collect mode, distance 5 and level height give 60 +
// 35 + 10 = 105. Without a target the force is zero.
float BotController::CaculateForce() const {
    const EnemyBase* enemy = target.get();
    if (!enemy)
        return 0.f;
    const GameMode mode = GlobalData::gameMode;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 to = enemy->transform().position();
    // Negative when the target is higher than the bot's local height, which raises the force
    // through the (2 - h) term.
    const float h = transform().localPosition().y - to.y;
    const float d = engine::Vector3::Distance(at, to);
    // The last formula subtracts this, so BossWorld's -100 adds 100, and in the other modes a
    // faster enemy gets a weaker throw. Collect mode adds its 60 directly.
    const float a = mode == GameMode::BossWorld     ? -100.f
                    : mode == GameMode::CollectFuel ? 60.f
                                                    : 2.f * enemy->speed;
    if (mode == GameMode::CollectFuel)
        return a + d / 5.f * 35.f + (2.f - h) * 5.f + (h < 0.f ? 2.f * h : 0.f);
    // For a target one unit higher, h is -1: the height term is 15 and the last term adds 2 more,
    // 17 against 10 at level height. In the collect formula the same term takes 2 away, giving 13.
    return d / 8.5f * 35.f + (2.f - h) * 5.f - a - (h < 0.f ? 2.f * h : 0.f);
}
