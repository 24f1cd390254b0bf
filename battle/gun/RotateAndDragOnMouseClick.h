#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
}

class TrainManager;

// Drag to aim: the UI element over the battle view that takes the touches the HUD leaves. The
// first touch starts the car's fire routine and ends the first battle's slow motion; a drag walks
// the crosshair (GunPointer) after the finger and puts the gun's aim target under it. Released,
// the aim goes back to the automatic aim, which in auto-play keeps the crosshair on the car's target.
class RotateAndDragOnMouseClick final : public engine::Behaviour,
                                        public engine::IPointerDownHandler,
                                        public engine::IDragHandler,
                                        public engine::IPointerUpHandler,
                                        public engine::IPointerEnterHandler,
                                        public engine::IPointerExitHandler {
public:
    // Crosshair steps toward the finger at this rate per second, at most all the way in a frame.
    static constexpr float kFollow = 50.f;
    // The automatic aim leaves targets above this height alone.
    static constexpr float kAutoAimMaxHeight = 8.f;
    static constexpr float kLowTargetHeight = 1.f;
    static constexpr float kAimAboveHigh = 3.f, kAimAboveLow = 1.f, kAimAboveLowCollect = 2.f;
    // Where the crosshair starts, from the car.
    static constexpr engine::Vector3 kStartFromCar{10.f, 0.f, 0.f};

    // Turns a touch into a point of the battle. The battle's world is the game camera's: the UI
    // camera of this scene does not share its coordinates.
    engine::Ref<engine::Camera> _uiCamera;
    bool isDragging = false;
    bool isAutoAim = true;
    engine::Vector3 offset;
    engine::Ref<engine::Transform> GunPointer;
    engine::Ref<TrainManager> _trainManager;
    bool isTrainMoving = false;

    void SetData(TrainManager& car);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnShootingAuto();
    // Nothing raises it; auto-play, once bought, lasts the battle.
    void OffShootingAuto() {}

    void Update() override;
    void OnDestroy() override;
    std::string DumpInfo() const override;

private:
    // The car when it drives and the battle is being played.
    TrainManager* PlayingCar() const;
    engine::Vector3 TouchWorld() const;
    void AimAt(engine::Vector3 point);
    void ShowPointer(bool show);
    // The first touch ends the first battle's slow motion, whatever the battle is doing.
    static void EndTutorial();
};
