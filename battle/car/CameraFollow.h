#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

// Keeps a camera on its target, eased by critically damped smoothing, after everything else has
// moved in the frame.
class CameraFollow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Target;
    engine::Ref<engine::Transform> camTransform;
    engine::Vector3 Offset{};
    float SmoothTime = 0.3f;
    engine::Vector3 velocity{};

    void Awake() override;
    void LateUpdate() override;
    std::string DumpInfo() const override;
};
