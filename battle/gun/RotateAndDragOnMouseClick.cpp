/*
 * Moves the crosshair and the gun's aim target, either by touch or by following the car's target
 * in auto-play. A press takes the aim away from the automatic branch in Update, drags steer it,
 * and the release hands it back. The car must be given through SetData first; until then Update
 * and the pointer handlers do no aiming. The crosshair may lag behind a drag while the gun's
 * target goes straight to the finger.
 */
#include "battle/gun/RotateAndDragOnMouseClick.h"

#include "battle/GameManager.h"
#include "battle/GlobalData.h"
#include "battle/car/TrainManager.h"
#include "battle/gun/GunItem.h"

#include "enemies/EnemyBase.h"

#include "framework/GameEvent.h"

#include "profile/User.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

#include <cstdio>

namespace {

// HasInstance is asked first, so Instance is called only when a director exists.
GameManager* Director() {
    return GameManager::HasInstance() ? GameManager::Instance() : nullptr;
}

bool Playing() {
    const GameManager* director = Director();
    return director && director->gameState == GameState::Playing;
}

} // namespace

void RotateAndDragOnMouseClick::SetData(TrainManager& car) {
    _trainManager = &car;
    offset = transform().position();
    // Each listener is removed before it is added, so a second SetData does not register it twice.
    GameEvent::OnShootingAuto.RemoveListener(this, &RotateAndDragOnMouseClick::OnShootingAuto);
    GameEvent::OnShootingAuto.AddListener(this, &RotateAndDragOnMouseClick::OnShootingAuto);
    GameEvent::OffShootingAuto.RemoveListener(this, &RotateAndDragOnMouseClick::OffShootingAuto);
    GameEvent::OffShootingAuto.AddListener(this, &RotateAndDragOnMouseClick::OffShootingAuto);
    if (engine::Transform* pointer = GunPointer.get())
        pointer->SetPosition(car.transform().position() + kStartFromCar);
}

void RotateAndDragOnMouseClick::OnDestroy() {
    GameEvent::OnShootingAuto.RemoveListener(this, &RotateAndDragOnMouseClick::OnShootingAuto);
    GameEvent::OffShootingAuto.RemoveListener(this, &RotateAndDragOnMouseClick::OffShootingAuto);
}

// A non-null result also proves that a director exists, since Playing checks it. OnPointerDown and
// OnDrag use Director() without a null check on the strength of that.
TrainManager* RotateAndDragOnMouseClick::PlayingCar() const {
    TrainManager* car = _trainManager.get();
    return car && car->IsMoving && Playing() ? car : nullptr;
}

engine::Vector3 RotateAndDragOnMouseClick::TouchWorld() const {
    const engine::Vector3 screen = engine::Input::mousePosition();
    const engine::Camera* camera = _uiCamera.get();
    // Without a camera the raw screen coordinates stand in for the world point.
    if (!camera)
        return {screen.x, screen.y, 0.f};
    engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.f});
    // The battle is played on the plane z = 0.
    world.z = 0.f;
    return world;
}

// A missing car, gun or aim target leaves the aim where it was.
void RotateAndDragOnMouseClick::AimAt(engine::Vector3 point) {
    if (TrainManager* car = _trainManager.get())
        if (GunItem* gun = car->playerGun.get())
            if (engine::Transform* aim = gun->posAimTarget.get())
                aim->SetPosition(point);
}

void RotateAndDragOnMouseClick::ShowPointer(bool show) {
    // SetActive is called only on a real change, as Update asks every frame.
    if (engine::Transform* pointer = GunPointer.get(); pointer && pointer->gameObject().activeSelf() != show)
        pointer->gameObject().SetActive(show);
}

void RotateAndDragOnMouseClick::Update() {
    TrainManager* car = _trainManager.get();
    if (!car)
        return;
    isTrainMoving = car->IsMoving;
    ShowPointer(isTrainMoving);
    const GameManager* director = Director();
    engine::Transform* pointer = GunPointer.get();
    // The automatic aim needs the finger off, auto-play on and the car moving. The crosshair's
    // visibility was already updated above, so it follows the car's movement even when aiming
    // stops here.
    if (!isAutoAim || !director || !director->isAutoPlay || !pointer || !isTrainMoving)
        return;
    const EnemyBase* target = car->target.get();
    if (!target || target->enemyState == EnemyState::Die)
        return;
    const engine::Vector3 at = target->transform().position();
    if (at.y > kAutoAimMaxHeight)
        return;
    // Aims above the target's position: a target at height 3 is aimed at 6, one at 0.5 is aimed at
    // 1.5, or at 2.5 when collecting fuel. Exactly 1 still counts as low.
    const float above = at.y > kLowTargetHeight                         ? kAimAboveHigh
                        : GlobalData::gameMode == GameMode::CollectFuel ? kAimAboveLowCollect
                                                                        : kAimAboveLow;
    pointer->SetPosition(at + engine::Vector3{0.f, above, 0.f});
    AimAt(pointer->position());
}

void RotateAndDragOnMouseClick::OnPointerDown(engine::PointerEventData&) {
    if (TrainManager* car = PlayingCar()) {
        isDragging = true;
        // Cleared so that Update does not pull the crosshair back to the car's target while the
        // finger steers.
        isAutoAim = false;
        ShowPointer(true);
        car->StartShooting();
        const engine::Vector3 touch = TouchWorld();
        if (engine::Transform* pointer = GunPointer.get()) {
            // Only the z part is used: adding it to the touch gives back the crosshair's own
            // depth, so it moves in x and y alone.
            offset = pointer->position() - touch;
            // A booster panel over the battle takes the aim: the touch only starts the firing.
            if (!Director()->isBlockPointer) {
                pointer->SetPosition({touch.x, touch.y, touch.z + offset.z});
                AimAt(touch);
            }
        }
    }
    EndTutorial();
}

// Does its work on the first touch only: the TutPlay item is 0 until then and is set to 1 at the
// end, so later touches return at once. The mark is set even when there is no director to notify.
void RotateAndDragOnMouseClick::EndTutorial() {
    User& user = User::Instance();
    if (!user.userData || user.Item(ItemID::TutPlay) != 0)
        return;
    if (GameManager* director = Director()) {
        if (engine::GameObject* hint = director->TutGamePlay.get())
            hint->SetActive(false);
        director->isTutPlayAtive = false;
        director->EndTut();
    }
    user.Item(ItemID::TutPlay) = 1;
}

void RotateAndDragOnMouseClick::OnDrag(engine::PointerEventData&) {
    // PlayingCar is tested first because it guarantees the director used at the end of the
    // condition.
    if (!PlayingCar() || !isDragging || Director()->isBlockPointer)
        return;
    engine::Transform* pointer = GunPointer.get();
    if (!pointer)
        return;
    const engine::Vector3 touch = TouchWorld();
    // At 0.01 seconds a frame the crosshair covers half the remaining way; from 0.02 seconds on
    // the clamp makes it land on the finger instead of overshooting.
    const float step = engine::Mathf::Clamp(engine::Time::deltaTime * kFollow, 0.f, 1.f);
    pointer->SetPosition(
        engine::Vector3::Lerp(pointer->position(), {touch.x, touch.y, touch.z + offset.z}, step));
    AimAt(touch);
}

// Leaving the surface suspends the drag but keeps the automatic aim off; coming back resumes the
// drag.
void RotateAndDragOnMouseClick::OnPointerExit(engine::PointerEventData&) {
    if (PlayingCar())
        isDragging = false;
}

void RotateAndDragOnMouseClick::OnPointerEnter(engine::PointerEventData&) {
    if (PlayingCar())
        isDragging = true;
}

void RotateAndDragOnMouseClick::OnPointerUp(engine::PointerEventData&) {
    const TrainManager* car = _trainManager.get();
    // Unlike the other pointer handlers this does not require the Playing state. A finger lifted
    // during a pause would otherwise leave the automatic aim switched off.
    if (!car || !car->IsMoving)
        return;
    isDragging = false;
    isAutoAim = true;
}

// Starts the firing without a touch and puts crosshair and gun on the current pointer position.
// isAutoAim is left as it is, so Update can take over on a later frame.
void RotateAndDragOnMouseClick::OnShootingAuto() {
    TrainManager* car = _trainManager.get();
    if (!car || !car->IsMoving)
        return;
    ShowPointer(true);
    car->StartShooting();
    engine::Transform* pointer = GunPointer.get();
    if (!pointer)
        return;
    const engine::Vector3 touch = TouchWorld();
    offset = pointer->position() - touch;
    pointer->SetPosition({touch.x, touch.y, touch.z + offset.z});
    AimAt(pointer->position());
}

std::string RotateAndDragOnMouseClick::DumpInfo() const {
    char buf[128];
    const engine::Transform* pointer = GunPointer.get();
    const engine::Vector3 at = pointer ? pointer->position() : engine::Vector3::zero();
    std::snprintf(buf, sizeof buf, "aim pointer %.2f,%.2f dragging %d auto %d", static_cast<double>(at.x),
                  static_cast<double>(at.y), isDragging ? 1 : 0, isAutoAim ? 1 : 0);
    return buf;
}
