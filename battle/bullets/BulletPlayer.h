#pragma once

#include "battle/bullets/BulletBase.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <array>
#include <vector>

namespace engine {
class Collider2D;
}

// The mounted gun's bullet: a critical roll and the damage cards at launch, and with the bounce
// card a turn toward the nearest enemy it has not hit yet after each hit.
class BulletPlayer : public BulletBase {
public:
    static constexpr int kBounceResults = 5;

    float bounceRange = 100.f;
    std::array<engine::Ref<engine::Collider2D>, kBounceResults> bounceColliders;
    engine::Ref<engine::Collider2D> nearestCollider;
    engine::Ref<engine::Collider2D> bounceCollider;
    std::vector<engine::Ref<engine::Collider2D>> bouncedColliders;
    engine::Vector3 Direction{};
    int bounceTargetLayer = 0;

    void OnEnable() override;
    void AddForce() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Bounce();
    bool Bounced(const engine::Collider2D& c) const;

    // The bounce found nobody: the bullet ends once this step's contacts have been heard.
    bool ending_ = false;
};
