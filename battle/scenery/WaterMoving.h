#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"

// A water layer whose texture flows with the game's clock, so it stands still while time does.
class WaterMoving final : public engine::Behaviour {
public:
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.f;
    engine::Ref<engine::Renderer> render;

    void Start() override;
    void Update() override;
};
