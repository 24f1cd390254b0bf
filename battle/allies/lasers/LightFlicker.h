#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Light2D;
}

// Makes the light on its object waver about its set-up brightness.
class LightFlicker : public engine::Behaviour {
public:
    bool flicker = true;
    float flickerIntensity = 0.5f;
    float baseIntensity = 0.f;
    engine::Ref<engine::Light2D> lightComp;

    void Awake() override;
    void Update() override;
};
