#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The bar above an enemy: the red part shows health, the white part trails it.
class HealthBarController final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> white;
    engine::Ref<engine::GameObject> red;

    // Sets the red part's length, 0 to 1.
    void SetValue(float fraction);
    void OnEnable() override;
    void Update() override;
};
