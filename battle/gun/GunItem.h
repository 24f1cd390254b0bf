#pragma once

#include "framework/content/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The car's mounted gun as the car drives it: its shot interval, its firing look and a shot. The
// gun's aim, patterns and bullets grow on it.
class GunItem : public Mirel_Game::Item {
public:
    float speedShoot = 1.f;
    // The muzzle flash; whether it is active also tells whether the gun is firing.
    engine::Ref<engine::GameObject> gunFlash;

    void GunFlashOn();
    void GunFlashOff();
    virtual void Shoot() {}
};
