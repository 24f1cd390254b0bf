#pragma once

#include "framework/content/Item.h"

#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

// The fireball that the door and the flying boss throw: it flies off along its right axis and
// bursts on the car; it flies on through anything else.
class BossDoorFireBall : public Mirel_Game::Item {
public:
    static constexpr float kImpulse = 50.f;

    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    float damage = 0.f;

    void OnEnable() override;
    void AddForce();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
