#pragma once

#include "framework/content/Item.h"

#include "profile/ItemID.h"

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

// A pooled bomb body with a health that a hook of the scene's data wears down.
class Boom : public Mirel_Game::Item {
public:
    engine::Ref<engine::Rigidbody2D> boomRB;
    float boomSpeed = 0.f;
    float bulletCurrentDamage = 20.f;
    ItemID hitEffect = ItemID::None;
    float bulletHealth = 0.f;

    // One wear of 10; the bomb goes back to its pool once its health is spent.
    void BoomKill();
};
