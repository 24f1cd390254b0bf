#pragma once

#include "framework/content/Item.h"

#include "profile/ItemID.h"

#include "engine/tween/Tween.h"

#include <string>

namespace engine {
class Collider2D;
}

// A lobbed shot of the far flyer, the mud thrower or the poison thrower. Its thrower parents it
// to the car, so it homes in on the car's own origin by a tween; three player bullets shoot it
// down on the way.
class BulletEnemyFly : public Mirel_Game::Item {
public:
    static constexpr float kHealth = 15.f;
    static constexpr float kBulletCost = 5.f;
    static constexpr float kPoisonSpin = 10.f;

    float bulletDamageBase = 5.f;
    float bulletCurrentDamage = 5.f;
    ItemID hitEffect = ItemID::None;
    float health = kHealth;
    // "Bullet_Enemy_Fly", "Bullet_Enemy_Poison" or "Bullet_Enemy_Mud" (template).
    std::string BulletName;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Starts the flight toward the car; called after the thrower has parented the shot to it.
    void Moving();

private:
    void OnPlayerLose();

    engine::Tween tween_;
};
