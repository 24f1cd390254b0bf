#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A background layer bound to the game camera: it follows the camera's x by its factor, so far
// layers (factor near 1) seem to move slowly.
class ParallaxControl final : public engine::Behaviour {
public:
    float startPos = 0.f;
    engine::Ref<engine::GameObject> camera;
    float parallaxEffect = 0.5f;

    void OnEnable() override;
    void Update() override;
};
