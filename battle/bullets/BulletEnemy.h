#pragma once

#include "framework/content/Item.h"

#include "profile/ItemID.h"

#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
} // namespace engine

// An enemy's straight shot at the car, launched by one impulse along its right axis.
class BulletEnemy : public Mirel_Game::Item {
public:
    engine::Ref<engine::Rigidbody2D> bulletRB;
    float bulletSpeed = 40.f;
    float bulletDamageBase = 5.f;
    float bulletCurrentDamage = 5.f;
    ItemID hitEffect = ItemID::None;

    void OnEnable() override;
    void AddForce();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
