#pragma once

#include "engine/core/Behaviour.h"

// The face of the hero in use, beside the car's health bar.
class HealthIcon final : public engine::Behaviour {
public:
    void OnEnable() override;
};
