/*
 * Runs the car through a battle: health and shield, state object, crew, gun, boosters and target.
 * Callers set damageGiven before GetHitBullet or GetHit; TakeDamage applies it, moves the HUD bars
 * and, at zero health, raises the lose event, which OnPlayerLose answers with the dying state.
 * Update advances the current state and then matches skin and effects to the remaining health.
 * Healing, shooting and the target search run beside it as coroutines. Revive refills health and
 * lets the firing loop be started again.
 */
#include "battle/car/TrainManager.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/allies/crew/FixingState.h"
#include "battle/allies/crew/MovingToCarState.h"
#include "battle/characters/CharacterSkin.h"
#include "battle/gun/GunItem.h"
#include "battle/heroes/CharacterBase.h"
#include "battle/hud/PlayingPanelController.h"
#include "battle/states/CarRunningState.h"
#include "battle/states/CardDieState.h"
#include "battle/states/FightingBossState.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"
#include "framework/content/ContentPoolable.h"
#include "framework/utils/WaitForSecondsCache.h"

#include "profile/ItemType.h"
#include "profile/User.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDefenceFactor = 100.f;
constexpr float kShieldShare = 0.5f;
constexpr float kHealingTick = 5.f;
// A share of full health per tick: 5 points on a base of 500.
constexpr float kHealingBooster = 0.01f;
constexpr float kSearchEvery = 0.5f;
// An enemy this far away or farther is no candidate. kTargetRange then decides whether the nearest
// one is close enough to aim at.
constexpr float kSearchLimit = 500.f;
constexpr float kTargetRange = 30.f;
constexpr float kBarSeconds = 0.5f;
constexpr float kPlaneShift = 40.f;

PlayingPanelController* Hud() {
    return PlayingPanelController::instance.get();
}

// Cuts the fraction off instead of rounding, so 99.9 shows as "99" and 0.9 as "0".
std::string WholePart(float value) {
    return std::to_string(static_cast<long long>(std::trunc(value)));
}

void SetSliderNow(const engine::Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.get())
        s->SetValue(value);
}

void ShowBar(const engine::Ref<engine::Slider>& slider, bool shown) {
    if (engine::Slider* s = slider.get())
        s->gameObject().SetActive(shown);
}

// The profile's car record; none before the profile has been read.
const UserCar* CarRecord() {
    User& user = User::Instance();
    return user.userData ? user.Car().get() : nullptr;
}

// An empty reference and an item that exists but is no longer alive both count as not live.
bool IsLive(const engine::Ref<Mirel_Game::Item>& ally) {
    const Mirel_Game::Item* item = ally.get();
    return item && item->isAlive();
}

} // namespace

void TrainManager::Awake() {
    Mirel_Game::Item::Awake();
    // Taken once, so the booster manager has to exist before the car wakes.
    booster = BoosterManager::instance;
    if (!characterAnim)
        characterAnim = GetComponent<CharacterAnim>();
    // healthConst keeps the record's plain hp, from which SetUpHealth starts again at a talent
    // unlock. Without a record both fields keep their earlier values.
    if (const UserCar* car = CarRecord())
        healthBase = healthConst = car->hp;
    SetUpHealth();
    // Two handlers answer a booster choice: this one spends the two health boosters, and
    // OnSelectBooster, hooked in OnEnable, deals with drone, shield, plane and witch.
    GameEvent::OnSelectBooster.AddListener(this, &TrainManager::CheckingBoosterHealth);
    GameEvent::OnUnlockTalent.AddListener(this, &TrainManager::SetUpHealth);
    StartCoroutine(IEHealing());
    SetSkin(1);
}

void TrainManager::OnEnable() {
    Mirel_Game::Item::OnEnable();
    // Removing before adding leaves one subscription per handler when the object is enabled again;
    // otherwise one event could run a handler twice.
    GameEvent::OnSelectBooster.RemoveListener(this, &TrainManager::OnSelectBooster);
    GameEvent::OnSelectBooster.AddListener(this, &TrainManager::OnSelectBooster);
    GameEvent::OnPlayerLose.RemoveListener(this, &TrainManager::OnPlayerLose);
    GameEvent::OnPlayerLose.AddListener(this, &TrainManager::OnPlayerLose);
    GameEvent::OnPlayerWin.RemoveListener(this, &TrainManager::OnPlayerWin);
    GameEvent::OnPlayerWin.AddListener(this, &TrainManager::OnPlayerWin);
    GameEvent::OnCarLevelUp.RemoveListener(this, &TrainManager::OnCarUpgrade);
    GameEvent::OnCarLevelUp.AddListener(this, &TrainManager::OnCarUpgrade);
    GameEvent::OnUpgradeGara.RemoveListener(this, &TrainManager::SpawnRepairerOnGaraUpdate);
    GameEvent::OnUpgradeGara.AddListener(this, &TrainManager::SpawnRepairerOnGaraUpdate);
}

void TrainManager::Start() {
    GameEvent::OnCarUnlockSlot.AddListener(this, &TrainManager::OnAddSlot);
    SetSkin(1);
}

void TrainManager::Update() {
    // Held across the call: a state that changes state finishes its update on a live object.
    if (std::shared_ptr<IState> state = currentState)
        state->UpdateState();
    // Read after the state's update, so a health change made there shows in the same frame. Skin
    // and effects are touched only when the phase differs from the one on display.
    const int phase = PhaseFor(health);
    if (phase == phaseCar)
        return;
    phaseCar = phase;
    SetSkin(phase);
    // Phase 1 has no effects, so both sets are switched off. Healing back to two thirds of full
    // health leads here.
    if (phase == 1) {
        for (auto& fx : fxPhaseRunning)
            if (fx)
                fx->SetActive(false);
        for (auto& fx : fxPhaseIdle)
            if (fx)
                fx->SetActive(false);
    } else {
        SetFXPhase(phase);
    }
}

// Splits health into thirds. On a base of 300, 200 and more is phase 1, from 100 to below 200 is
// phase 2, and above 0 is phase 3. Zero is tested first and gives phase 4.
int TrainManager::PhaseFor(float h) const {
    const float b = healthBase;
    if (h <= 0.f)
        return 4;
    if (h >= 2.f * b / 3.f)
        return 1;
    if (h >= b / 3.f)
        return 2;
    return 3;
}

// Gives the current state its exit hook and drops the listeners hooked in Awake, OnEnable and
// Start, so that a later event does not call into a destroyed car. A listener added elsewhere in
// this class needs its removal here.
void TrainManager::OnDestroy() {
    if (std::shared_ptr<IState> state = currentState)
        state->ExitState();
    GameEvent::OnSelectBooster.RemoveListener(this, &TrainManager::CheckingBoosterHealth);
    GameEvent::OnSelectBooster.RemoveListener(this, &TrainManager::OnSelectBooster);
    GameEvent::OnUnlockTalent.RemoveListener(this, &TrainManager::SetUpHealth);
    GameEvent::OnPlayerLose.RemoveListener(this, &TrainManager::OnPlayerLose);
    GameEvent::OnPlayerWin.RemoveListener(this, &TrainManager::OnPlayerWin);
    GameEvent::OnCarLevelUp.RemoveListener(this, &TrainManager::OnCarUpgrade);
    GameEvent::OnCarUnlockSlot.RemoveListener(this, &TrainManager::OnAddSlot);
    GameEvent::OnUpgradeGara.RemoveListener(this, &TrainManager::SpawnRepairerOnGaraUpdate);
}

// The old state exits before the new one enters. currentState already points to the new state when
// its enter hook runs, so a further change made inside the hook exits the right object.
void TrainManager::ChangeState(std::shared_ptr<IState> state) {
    timeInstate = 0.f;
    if (currentState)
        currentState->ExitState();
    currentState = state;
    // `state` keeps the entered object alive while its enter hook changes state again.
    state->EnterState();
    // Written last, so the name shows carState as the enter hook left it, even after a nested
    // change.
    gameObject().setName("Car---" + ToString(carState));
}

// ---- health ----

void TrainManager::SetUpHealth() {
    // Counts from healthConst and not from healthBase, so repeated unlocks do not pile up: 500
    // with a talent of 50 gives 550 each time. The car is also refilled to that value.
    healthBase = health = healthConst + (GameManager::Instance() ? GameManager::Instance()->hpTalent : 0.f);
    if (PlayingPanelController* hud = Hud())
        ShowBar(hud->sliderHpBar, false);
}

void TrainManager::SetData() {
    // Set ahead of the HUD check, because IEShooting stops when IsMoving is false, whether or not
    // a panel exists.
    IsMoving = true;
    PlayingPanelController* hud = Hud();
    if (!hud)
        return;
    ShowBar(hud->sliderHpBar, true);
    // The bar gets a share of full health, 0.5 for 250 of 500. A base of zero gives 0 instead of a
    // division by zero.
    SetSliderNow(hud->sliderHpBar, healthBase > 0.f ? health / healthBase : 0.f);
    if (engine::Text* text = hud->txtHealth.get())
        text->SetText(WholePart(health));
}

// Shots and fire take health without a stagger: carState and the hit animation are changed by
// GetHit, not on this path.
void TrainManager::GetHitBullet() {
    TakeDamage();
}

void TrainManager::GetHit() {
    // A dead car is not knocked about: it goes back to lying dead.
    if (IsDead()) {
        ChangeState<CardDieState>();
        return;
    }
    // Only the field is written here; currentState is not replaced.
    carState = CarState::Hit;
    // A hit animation that is already playing is left to run and not started over.
    if (CharacterAnim* a = characterAnim.get(); a && a->GetAnimID() != AnimID::hit)
        a->PlayAnim(AnimID::hit, true, 1.5f, false);
    TakeDamage();
}

void TrainManager::TakeDamage() {
    // A dead car takes nothing more, so the loss is raised once per death.
    if (IsDead())
        return;
    const UserCar* car = CarRecord();
    // Defence works as a percentage: def 20 gives r = 0.8, so 120 damage costs 96. Without a car
    // record the full damage applies.
    const float r = (kDefenceFactor - (car ? car->def : 0.f)) / kDefenceFactor;
    PlayingPanelController* hud = Hud();
    // While the shield holds it takes the whole blow, and the excess does not pass to health: a
    // shield of 50 hit for 96 leaves health as it was.
    if (healthShield > 0.f) {
        healthShield -= r * damageGiven;
    } else {
        if (shield)
            shield->SetActive(false);
        health -= r * damageGiven;
        if (hud)
            ShowBar(hud->sliderSheildBar, false);
    }
    // Clamped before the HUD update below, so neither the health bar nor its number is given a
    // negative value.
    if (health <= 0.f) {
        health = 0.f;
        if (hud) {
            SetSliderNow(hud->sliderHpBar, 0.f);
            if (engine::Text* text = hud->txtHealth.get())
                text->SetText("0");
        }
    }
    if (hud) {
        if (engine::Text* text = hud->txtHealth.get())
            text->SetText(WholePart(health));
        if (engine::Slider* hp = hud->sliderHpBar.get())
            engine::Tween::Value(*hp, healthBase > 0.f ? health / healthBase : 0.f, kBarSeconds);
        if (engine::Slider* sh = hud->sliderSheildBar.get())
            engine::Tween::Value(*sh, healthShield, kBarSeconds);
    }
    // Raised at the very end, with health and HUD settled, because OnPlayerLose answers by
    // changing the car's state.
    if (health <= 0.f) {
        ++loseRaised_;
        GameEvent::OnPlayerLose.Invoke();
    }
}

// At each tick the booster's share is added first and then the flat talent amount, both capped at
// full health. With a base of 500 and a talent of 10, a car at 400 goes to 405 and then to 415.
engine::Routine TrainManager::IEHealing() {
    while (true) {
        co_await WaitForSecondsCache::Get(kHealingTick);
        // A dead or full car skips this tick, but the loop goes on, so healing resumes after a
        // revive or the next wound.
        if (carState == CarState::Die || health >= healthBase)
            continue;
        if (booster && booster->Has(NameBooster::Healing))
            health = std::min(healthBase, health + kHealingBooster * healthBase);
        const float talent = GameManager::Instance() ? GameManager::Instance()->healingTalent : 0.f;
        health = std::min(healthBase, health + talent);
        PlayingPanelController* hud = Hud();
        if (health <= 0.f) {
            health = 0.f;
            if (hud) {
                SetSliderNow(hud->sliderHpBar, 0.f);
                if (engine::Text* text = hud->txtHealth.get())
                    text->SetText("0");
            }
        }
        if (hud)
            SetSliderNow(hud->sliderHpBar, healthBase > 0.f ? health / healthBase : 0.f);
    }
}

// Spends the one-off health boosters. They are removed once applied, so the next booster choice
// does not heal again. On a base of 500, 20% lifts 450 to 550, which is cut back to 500.
void TrainManager::CheckingBoosterHealth() {
    BoosterManager* b = booster.get();
    if (!b)
        return;
    if (b->Has(NameBooster::PercentHealth20)) {
        health += 0.2f * healthBase;
        b->Remove(NameBooster::PercentHealth20);
        health = std::min(health, healthBase);
    }
    if (b->Has(NameBooster::PercentHealth50)) {
        health += 0.5f * healthBase;
        b->Remove(NameBooster::PercentHealth50);
        health = std::min(health, healthBase);
    }
}

void TrainManager::OnTriggerStay2D(engine::Collider2D& other) {
    if (!other.CompareTag("BoxFire"))
        return;
    // Dealt on each call while the overlap lasts, so the loss grows with the time spent in the
    // fire. Defence still reduces it.
    damageGiven = 1.f;
    GetHitBullet();
}

// ---- boosters and allies ----

void TrainManager::OnSelectBooster() {
    if (auto* fx = Talven::GameCore::ContentPoolable::Emit(ItemID::car_up_1)) {
        fx->transform().SetPosition(transform().position());
        // The effect travels with the car, on carPos if that point is set and otherwise on the car
        // itself.
        fx->transform().SetParent(carPos.get() ? carPos.get() : &transform());
    }
    BoosterManager* b = booster.get();
    if (!b)
        return;
    if (b->Has(NameBooster::Drone)) {
        // One drone at a time: another is emitted once the last is no longer live. The witch below
        // follows the same rule.
        if (!IsLive(droneController)) {
            droneController = Talven::GameCore::ContentPoolable::Emit(ItemID::drone_1);
            b->Remove(NameBooster::Drone);
        } else {
            droneController->liveTime = 0.f;
        }
    }
    if (b->Has(NameBooster::Shield)) {
        if (shield)
            shield->SetActive(true);
        // Replaces what was left of an older shield instead of adding to it: 250 on a base of 500.
        // The bar runs in points, not shares, so its maximum is set to the same value and it
        // starts full.
        healthShield = kShieldShare * healthBase;
        if (PlayingPanelController* hud = Hud(); hud && hud->sliderSheildBar) {
            ShowBar(hud->sliderSheildBar, true);
            hud->sliderSheildBar->SetMaxValue(healthShield);
            hud->sliderSheildBar->SetValue(healthShield);
        }
        b->Remove(NameBooster::Shield);
    }
    if (b->Has(NameBooster::Plane)) {
        StartCoroutine(IEPlane());
        b->Remove(NameBooster::Plane);
    }
    if (b->Has(NameBooster::Strange)) {
        if (!IsLive(_witchController)) {
            SpawnWitch();
            b->Remove(NameBooster::Strange);
        } else {
            _witchController->liveTime = 0.f;
        }
    }
}

engine::Routine TrainManager::IEPlane() {
    co_await WaitForSecondsCache::WAIT_ONE;
    Mirel_Game::Item* plane = Talven::GameCore::ContentPoolable::Emit(ItemID::plane1);
    if (!plane)
        co_return;
    plane->transform().SetParent(&transform());
    engine::GameObject* start = plancePos.get();
    if (!start)
        co_return;
    if (GlobalData::gameMode == GameMode::CollectFuel) {
        // From the authored point every time: each strike starts at the same place.
        if (!planceOriginKept_) {
            planceOrigin_ = start->transform().localPosition();
            planceOriginKept_ = true;
        }
        // Moves the start 40 units back from the kept origin: x = -10 becomes -50. Counted from
        // the current place, a second strike would start at -90.
        start->transform().SetLocalPosition(planceOrigin_ - engine::Vector3(kPlaneShift, 0.f, 0.f));
    }
    plane->transform().SetPosition(start->transform().position());
}

void TrainManager::SpawnWitch() {
    Mirel_Game::Item* witch = Talven::GameCore::ContentPoolable::Emit(ItemID::WitchChar);
    if (!witch)
        return;
    engine::Transform* at = posWitch.get();
    if (at) {
        witch->transform().SetPosition(at->position());
        witch->transform().SetParent(at);
    }
    // A negative x scale mirrors the figure, as SpawnGun does with the gun in the collecting mode.
    witch->transform().SetLocalScale(GlobalData::gameMode == GameMode::CollectFuel
                                         ? engine::Vector3(-1.f, 1.f, 1.f)
                                         : engine::Vector3::one());
    _witchController = witch;
}

// ---- crew and gun ----

void TrainManager::SpawnOneBot(int slot, bool isCollectMode, bool onHomeFace) {
    if (!User::Instance().userData)
        return;
    const auto& bots = User::Instance().ListBots();
    // The slot count and the bot list are separate parts of the profile and may disagree. The
    // static flag limits the message to one per run.
    if (slot < 0 || slot >= static_cast<int>(bots.size())) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::Debug::LogError("The car has " + std::to_string(slot + 1) +
                                    " bot slots open but the profile lists " + std::to_string(bots.size()) +
                                    " bots");
        }
        return;
    }
    Mirel_Game::Item* bot = Talven::GameCore::ContentPoolable::Emit(bots[static_cast<size_t>(slot)]);
    if (!bot)
        return;
    // The seat is the parent from the start, so the bot moves with the car even while it stands at
    // its starting point.
    engine::Transform* seat = botPos[static_cast<size_t>(slot)].get();
    bot->transform().SetParent(seat);
    if (engine::Transform* start = posBotStart[static_cast<size_t>(slot)].get())
        bot->transform().SetPosition(start->position());
    bot->transform().SetLocalScale(engine::Vector3::one());
    bot->transform().SetLocalRotation(engine::Quaternion::identity());
    if (auto* character = dynamic_cast<CharacterBase*>(bot)) {
        character->posMoveToCar = posGetInToTheCar[static_cast<size_t>(slot)];
        character->posIntherCar = seat;
    }
    // On the home face the bot stays at its starting point, with the boarding points handed over
    // above. Otherwise it goes straight to its place.
    if (onHomeFace || !seat)
        return;
    // In the collecting mode the first bot and the hero trade places: this bot stands at seat 3,
    // and SpawnPlayer puts the hero at seat 0. Their parents do not change.
    engine::Transform* place = seat;
    if (isCollectMode && slot == 0 && botPos[3])
        place = botPos[3].get();
    bot->transform().SetPosition(place->position());
}

void TrainManager::SpawnRepairers(const std::vector<engine::Ref<engine::Transform>>& from, bool atWork) {
    // Set for both ways of spawning, so SpawnRepairerOnGaraUpdate does not bring in a second crew.
    isSpawnRepairer = true;
    const std::vector<ItemID>& crew = ItemType::Repairer();
    for (size_t k = 0; k < crew.size(); ++k) {
        // A failed emit and an item of another type both come out as null, and the loop goes on
        // with the next crew member.
        auto* repairer = dynamic_cast<RepairerControl*>(Talven::GameCore::ContentPoolable::Emit(crew[k]));
        if (!repairer)
            continue;
        if (k < from.size() && from[k])
            repairer->transform().SetPosition(from[k]->position());
        // Assigned before the state change, so the state entered below can find it. A repairer
        // beyond the end of the list gets an empty reference.
        repairer->posFix = k < posFix.size() ? posFix[k] : engine::Ref<engine::Transform>{};
        if (atWork)
            repairer->ChangeState<FixingState>();
        else
            repairer->ChangeState<MovingToCarState>();
    }
}

void TrainManager::SpawnRepairerOnGaraUpdate() {
    if (User::Instance().Item(ItemID::levelHomeStation) <= 0 || isSpawnRepairer)
        return;
    SpawnRepairers(posSpawnRepairer, false);
}

void TrainManager::SpawnBot(bool isCollectMode) {
    const UserCar* car = CarRecord();
    // car->slot is a count, capped at 3 because the fourth seat is the hero's. No record means no
    // bots.
    const int slots = car ? std::min(car->slot, 3) : 0;
    for (int i = 0; i < slots; ++i)
        SpawnOneBot(i, isCollectMode, GlobalData::gameMode == GameMode::Home);
}

void TrainManager::OnAddSlot() {
    const UserCar* car = CarRecord();
    // Turns the new count into an index: a count of 2 spawns the bot of seat 1. The last argument
    // leaves it at its starting point instead of on the seat.
    if (car && car->slot >= 1 && car->slot <= 3)
        SpawnOneBot(car->slot - 1, false, true);
}

void TrainManager::SpawnPlayer(bool isCollectMode) {
    if (!User::Instance().userData)
        return;
    const auto& player = User::Instance().Player();
    if (!player)
        return;
    Mirel_Game::Item* hero = Talven::GameCore::ContentPoolable::Emit(player->id);
    if (!hero)
        return;
    // Seat 3 is the hero's parent in both modes; the collecting mode changes only where the hero
    // stands.
    engine::Transform* seat = botPos[3].get();
    hero->transform().SetParent(seat);
    if (engine::Transform* start = posPlayerStart.get())
        hero->transform().SetPosition(start->position());
    hero->transform().SetLocalScale(engine::Vector3::one());
    hero->transform().SetLocalRotation(engine::Quaternion::identity());
    if (auto* character = dynamic_cast<CharacterBase*>(hero)) {
        character->posMoveToCar = playerPosGetInToTheCar;
        character->posIntherCar = seat;
    }
    if (GlobalData::gameMode == GameMode::Home || !seat)
        return;
    engine::Transform* place = isCollectMode && botPos[0] ? botPos[0].get() : seat;
    hero->transform().SetPosition(place->position());
}

void TrainManager::SpawnGun(bool isCollectMode) {
    Mirel_Game::Item* gun = Talven::GameCore::ContentPoolable::Emit(ItemID::GunCar);
    if (!gun)
        return;
    if (auto* item = dynamic_cast<GunItem*>(gun))
        playerGun = item;
    engine::Transform& t = gun->transform();
    if (isCollectMode) {
        // Parented first, because the local values that follow are measured from the mount.
        t.SetParent(GunPositionCollectMode.get(), false);
        t.SetLocalPosition({-2.f, -0.2f, 0.f});
        t.SetLocalScale({-1.f, 1.f, 1.f});
    } else {
        t.SetParent(GunPosition.get(), false);
        t.SetLocalPosition({0.f, -1.7f, 0.f});
        t.SetLocalScale(engine::Vector3::one());
    }
    t.SetLocalRotation(engine::Quaternion::identity());
    // The flash stays off until StartShooting finds the car running.
    GunFlash(false);
}

void TrainManager::GunFlash(bool on) {
    if (GunItem* gun = playerGun.get()) {
        if (on)
            gun->GunFlashOn();
        else
            gun->GunFlashOff();
    }
}

// ---- revive, fire and target ----

void TrainManager::Revive() {
    // StartShooting clears this flag when it launches the firing loop, so it must be set again for
    // a revived car to fire.
    StartShootings = true;
    // Refilled before SetData, which reads it for the bar and the number.
    health = healthBase;
    switch (GlobalData::gameMode) {
    case GameMode::Normal:
    case GameMode::Endless:
    // A revived collection car drives and fires again like a campaign one.
    case GameMode::CollectFuel:
        SetData();
        ChangeState<CarRunningState>();
        if (GameManager::Instance() && GameManager::Instance()->isAutoPlay)
            GameEvent::OnShootingAuto.Invoke();
        break;
    case GameMode::BossWorld:
        ReviveBossWorld();
        break;
    case GameMode::Home:
        break;
    }
}

void TrainManager::ReviveBossWorld() {
    SetData();
    ChangeState<FightingBossState>();
}

void TrainManager::StartShooting() {
    if (carState == CarState::Running)
        GunFlash(true);
    // The flag lets one loop start and is then cleared, so repeated calls do not stack loops and
    // multiply the rate of fire.
    if (StartShootings) {
        StartCoroutine(IEShooting());
        StartShootings = false;
    }
}

engine::Routine TrainManager::IEShooting() {
    while (true) {
        GameManager* director = GameManager::Instance();
        const GameState state = director ? director->gameState : GameState::Free;
        // A pause keeps the loop alive. Another game state, or a car no longer marked as moving,
        // ends it and puts the flash out.
        if (!IsMoving || (state != GameState::Playing && state != GameState::Pausing)) {
            GunFlash(false);
            co_return;
        }
        // The interval is read again for each shot, so a changed speedShoot counts from the next
        // wait. Without a gun the loop idles at one second.
        co_await WaitForSecondsCache::Get(playerGun ? playerGun->speedShoot : 1.f);
        // Gun and car state are checked after the wait, as both may have changed during it. Hit is
        // on the list, so a staggered car keeps firing.
        if (GunItem* gun = playerGun.get();
            gun && (carState == CarState::Running || carState == CarState::Hit ||
                    carState == CarState::FightingBoss))
            gun->Shoot();
    }
}

void TrainManager::StartTargetSearch() {
    // Repeated calls are harmless: a search that is still running is kept.
    if (!targetSearch_.IsRunning())
        targetSearch_ = StartCoroutine(IEFindTarget());
}

engine::Routine TrainManager::IEFindTarget() {
    while (true) {
        co_await WaitForSecondsCache::Get(kSearchEvery);
        // A target is held until it dies or is gone, even if it moves out of range; only then is a
        // new one sought.
        if (target && target->enemyState != EnemyState::Die)
            continue;
        target = nullptr;
        float best = kSearchLimit;
        if (GameManager* director = GameManager::Instance())
            for (const auto& enemy : director->listEnemy)
                if (EnemyBase* e = enemy.get()) {
                    const float d =
                        engine::Vector3::Distance(transform().position(), e->transform().position());
                    // The strict comparison keeps the earlier list entry when two enemies are
                    // equally near.
                    if (d < best) {
                        best = d;
                        targetTemp = e;
                    }
                }
        // Range is checked after the nearest is known: one at exactly 30 is accepted, one at 35
        // leaves the car without a target.
        if (EnemyBase* candidate = targetTemp.get())
            target = engine::Vector3::Distance(transform().position(), candidate->transform().position()) <=
                             kTargetRange
                         ? candidate
                         : nullptr;
    }
}

// ---- look ----

void TrainManager::SetSkin(int skin) {
    if (skin < 1 || skin > 4)
        return;
    CharacterAnim* a = characterAnim.get();
    // Without an animator the skin is looked for on the car's own object.
    CharacterSkin* s = a ? a->skin.get() : GetComponent<CharacterSkin>();
    const UserCar* car = CarRecord();
    if (!s || !car)
        return;
    // The sum needs the phase ids to be consecutive in ItemID: skin 3 is phase_1 + 2.
    s->CarSetSkin(ToString(car->skin),
                  ToString(static_cast<ItemID>(static_cast<int>(ItemID::phase_1) + skin - 1)));
}

void TrainManager::SetFXPhase(int phase) {
    for (auto& fx : fxPhaseRunning)
        if (fx)
            fx->SetActive(false);
    for (auto& fx : fxPhaseIdle)
        if (fx)
            fx->SetActive(false);
    // Phases 2 to 4 become indices 0 to 2. Phase 1 gives -1 and returns with both sets already
    // off.
    const int i = phase - 2;
    if (i < 0 || i >= 3)
        return;
    auto& list = GlobalData::gameMode == GameMode::BossWorld ? fxPhaseIdle : fxPhaseRunning;
    if (engine::GameObject* fx = list[static_cast<size_t>(i)].get())
        fx->SetActive(true);
}

void TrainManager::OnCarUpgrade() {
    // SetSkin reads the car's skin from the profile again, so a look changed by the upgrade
    // appears at once.
    SetSkin(1);
}

// Also hears the loss that TakeDamage raises, which is how a car at zero health enters its dying
// state.
void TrainManager::OnPlayerLose() {
    ChangeState<CardDieState>();
}

void TrainManager::OnPlayerWin() {
    GameManager* director = GameManager::Instance();
    // The star needs strictly more than half: 251 of 500 earns it, 250 does not.
    if (director && GlobalData::gameMode == GameMode::Normal && health > 0.5f * healthBase)
        director->starAmount += 1;
    GunFlash(false);
}
