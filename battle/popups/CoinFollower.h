#pragma once

#include "framework/content/Item.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
} // namespace engine

// The coin a fallen enemy drops: it flies to the car, faster the faster the car goes, and goes
// back to its pool once it reaches it.
class CoinFollower final : public Mirel_Game::Item {
public:
    static constexpr float kMinCarSpeed = 0.1f;
    static constexpr float kStandingCarSpeed = 10.f;
    static constexpr float kReach = 3.f;
    static constexpr engine::Vector3 kAboveCar{0.f, 2.f, 0.f};

    engine::Ref<engine::Transform> player;
    float acceleration = 3.f;
    float maxSpeed = 40.f;
    engine::Vector3 previousPlayerPosition;
    float currentSpeed = 0.f;

    void OnEnable() override;
    void Update() override;
};
