/*
 * Eases a camera toward its target's position plus Offset, using the component's own transform
 * when no other was assigned.
 */
#include "battle/car/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cstdio>

void CameraFollow::Awake() {
    if (!camTransform)
        camTransform = &transform();
}

void CameraFollow::LateUpdate() {
    engine::GameObject* target = Target.get();
    engine::Transform* moved = camTransform.get();
    if (!target || !moved)
        return;
    const engine::Vector3 goal = target->transform().position() + Offset;
    // `velocity` is SmoothDamp's memory between frames, so it must not be reset in between.
    // Infinity sets no speed cap.
    moved->SetPosition(engine::Vector3::SmoothDamp(transform().position(), goal, velocity, SmoothTime,
                                                   engine::Mathf::Infinity, engine::Time::deltaTime));
}

std::string CameraFollow::DumpInfo() const {
    char text[96];
    std::snprintf(text, sizeof text, "follows offset (%g, %g, %g)", Offset.x, Offset.y, Offset.z);
    return text;
}
