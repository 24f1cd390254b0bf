// The car's state hooks and its motion: what each state of battle/states asks of the car.
#include "battle/car/TrainManager.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/car/CameraFollow.h"
#include "battle/states/CarStartRunState.h"
#include "battle/states/CarStopState.h"
#include "battle/states/CardUgradingState.h"

#include "framework/content/ContentPoolable.h"
#include "framework/popup/PopupManager.h"

#include "profile/User.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cstdio>

namespace {

// In world units, and inclusive: a distance of exactly 5 counts as arrived.
constexpr float kStationReach = 5.f;
constexpr float kStationSpeedUp = 1.5f;

void Play(TrainManager& car, AnimID id) {
    if (CharacterAnim* a = car.characterAnim.get())
        a->PlayAnim(id, true, 1.f, false);
}

} // namespace

void TrainManager::CarStart() {
    SpawnBot(false);
    SpawnPlayer(false);
    carState = CarState::Free;
    Play(*this, AnimID::idle_stop);
    // The gun follows the game mode, while the crew above is placed with false in every mode.
    SpawnGun(GlobalData::gameMode == GameMode::CollectFuel);
    GunFlash(false);
    // posFix is both the spawn list and the work points, so each repairer appears already at its
    // place instead of walking there.
    if (GlobalData::gameMode == GameMode::Home && User::Instance().Item(ItemID::levelHomeStation) > 0)
        SpawnRepairers(posFix, true);
}

void TrainManager::StartRun() {
    carState = CarState::Start;
    Play(*this, AnimID::start);
    if (effectStart != ItemID::None)
        if (auto* fx = Talven::GameCore::ContentPoolable::Emit(effectStart)) {
            // Without a start point the effect sits on the car itself. It is placed before being
            // parented, and then belongs to that transform.
            engine::Transform* at = posFxStart.get() ? posFxStart.get() : &transform();
            fx->transform().SetPosition(at->position());
            fx->transform().SetParent(at);
        }
    StartTargetSearch();
}

void TrainManager::Running() {
    carState = CarState::Running;
    SetData();
    Play(*this, AnimID::idle_run);
}

void TrainManager::MovingToStation() {
    carState = CarState::MovingToStation;
    IsMoving = true;
    // Multiplies the current value, so 5 becomes 7.5 and a second call on that would give 11.25.
    // currentSpeed is untouched and climbs to the new limit through CarMoving.
    MaxSpeed *= kStationSpeedUp;
    Play(*this, AnimID::idle_run);
    GunFlash(false);
}

void TrainManager::Stop() {
    carState = CarState::Stop;
    Play(*this, AnimID::stop);
    GunFlash(false);
    if (GameManager* director = GameManager::Instance())
        director->isWaitingForUpgrade = true;
}

void TrainManager::Upgrading() {
    carState = CarState::Upgrading;
    Play(*this, AnimID::stop);
}

void TrainManager::Die() {
    carState = CarState::Die;
    Play(*this, AnimID::stop);
    GunFlash(false);
}

void TrainManager::ReadyFightingBoss() {
    carState = CarState::ReadyFightingBoss;
    Play(*this, AnimID::idle_stop);
    SpawnGun(false);
    GunFlash(false);
    SetData();
}

void TrainManager::EnterFightingBoss() {
    carState = CarState::FightingBoss;
    Play(*this, AnimID::idle_stop);
    // The standing car never starts a run, yet auto-play, bought here too, aims at its target.
    StartTargetSearch();
}

void TrainManager::EnterReadyFollowEnemy() {
    carState = CarState::ReadyFollowEnemy;
    Play(*this, AnimID::idle_stop);
    SpawnGun(GlobalData::gameMode == GameMode::CollectFuel);
    GunFlash(false);
    // Negating x mirrors the car relative to how it stands now, so a second entry would turn it
    // back.
    engine::Vector3 scale = transform().localScale();
    scale.x = -scale.x;
    transform().SetLocalScale(scale);
    SetData();
    // Stays last: it exits the current state and enters the run state at once, so the gun, the
    // mirroring and the data must be set before it.
    ChangeState<CarStartRunState>();
}

void TrainManager::CarMoving() {
    const float dt = engine::Time::deltaTime;
    // At acceleration 5 and a 0.02 s frame the speed grows by 0.1, reaching 5 after one second. If
    // MaxSpeed drops below the current speed, the clamp cuts it at once, without braking.
    currentSpeed = engine::Mathf::Clamp(currentSpeed + acceleration * dt, 0.f, MaxSpeed);
    const float ahead = GlobalData::gameMode == GameMode::CollectFuel ? 1.f : -1.f;
    // In the car's own axes, as its mirroring in the collection mode does not turn its heading.
    transform().Translate(
        transform().TransformDirection({ahead * currentSpeed * dt, FloatingValue * dt, 0.f}));
    // Set after the move, so a changed RotationAngle steers the step from the next frame on. The
    // angle is absolute, and x and y tilt are reset to 0.
    transform().SetEulerAngles({0.f, 0.f, RotationAngle});
    GameManager* director = GameManager::Instance();
    if (!director)
        return;
    engine::GameObject* place = director->upgradePlace.get();
    if (!place)
        return;
    // Reads the position at each call, so it sees this frame's step. The reach spans 10 units
    // along a straight pass through the centre, far more than a step of 0.15 at speed 7.5 and 0.02
    // s.
    auto near = [&] {
        return engine::Vector3::Distance(transform().position(), place->transform().position()) <=
               kStationReach;
    };
    // The flag is cleared before the state changes, so one request gives one stop.
    if (director->isGoingToStation && near()) {
        director->isGoingToStation = false;
        ChangeState<CarStopState>();
    }
    // Tested separately from the station stop: if both hold in one frame, the car passes through
    // CarStopState and ends in CardUgradingState. The state changes even when there is no popup
    // manager.
    if (director->gameState == GameState::Win && near()) {
        if (PopupManager* popups = PopupManager::Instance())
            popups->OpenPopup(PopupID::PopupGameWin);
        ChangeState<CardUgradingState>();
    }
}

void TrainManager::SetCameraOffset(engine::Vector3 offset) {
    if (GameManager* director = GameManager::Instance())
        if (CameraFollow* cam = director->cam.get())
            cam->Offset = offset;
}

std::string TrainManager::DumpInfo() const {
    char text[160];
    // snprintf cuts the text at 159 characters plus the terminator, so a long state name cannot
    // overrun the buffer.
    std::snprintf(text, sizeof text, "car %s health %.1f/%.1f shield %.1f phase %d speed %.2f losses %d",
                  ToString(carState).c_str(), health, healthBase, healthShield, phaseCar, currentSpeed,
                  loseRaised_);
    return text;
}
