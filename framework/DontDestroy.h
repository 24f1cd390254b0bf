#pragma once

#include "engine/core/Behaviour.h"

// Marks its object to survive scene loads. Which objects carry it is decided by the scene data.
class DontDestroy final : public engine::Behaviour {
public:
    void Start() override;
};
