#pragma once

#include "framework/content/Item.h"

#include "profile/ItemID.h"
#include "profile/records/TypeBot.h"

#include "engine/core/Ref.h"

namespace engine {
class Rigidbody2D;
}

// The player side's projectiles: launched by one impulse, they hurt the enemy they touch through
// the enemy's own contact handler, which calls BulletHit and reads the damage and the flags.
class BulletBase : public Mirel_Game::Item {
public:
    // How far right of the game camera a bullet may fly before it is gone.
    static constexpr float kCameraLimit = 20.f;
    static constexpr float kHitCost = 10.f;

    engine::Ref<engine::Rigidbody2D> bulletRB;
    float bulletSpeed = 40.f;
    float bulletDamageBase = 5.f;
    float bulletCurrentDamage = 5.f;
    // Hits a bouncing bullet survives, in units of 10.
    float bulletHealthBase = 10.f;
    float bulletHealth = 10.f;
    ItemID hitEffect = ItemID::None;
    bool isBulletOfPlayer = false;
    TypeBot typeBot = TypeBot::Player;
    bool isBombPlane = false;
    bool isBazoka = false;

    void OnEnable() override;
    void Update() override;
    virtual void AddForce();
    virtual void BulletHit();

protected:
    // One impulse of `speed` along the bullet's right axis times `sign`.
    void Push(float speed, float sign = 1.f);

private:
    // A launcher sets the base damage and the slot per launch; a pooled copy starts each life with
    // the template's, never with what its last launcher left.
    void TakeTemplateLaunchValues();
};
