/*
 * Passes an enemy shot on to the car through damageGiven and GetHitBullet, then hangs the hit
 * effect on the car so that it moves along.
 */
#include "battle/bullets/CarHitEffect.h"

#include "battle/car/TrainManager.h"

#include "framework/content/ContentPoolable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace {
constexpr float kEffectSpread = 1.1f;
}

bool HitCarWithShot(TrainManager& car, float damage, ItemID hitEffect, engine::Vector3 at) {
    if (car.carState == CarState::Die)
        return false;
    // damageGiven must be set first, because TakeDamage reads it when GetHitBullet runs.
    car.damageGiven = damage;
    car.GetHitBullet();
    if (hitEffect == ItemID::None)
        return true;
    if (Mirel_Game::Item* fx = Talven::GameCore::ContentPoolable::Emit(hitEffect)) {
        fx->transform().SetParent(&car.transform());
        fx->transform().SetPosition(
            at + engine::Vector3(0.f, engine::Random::Range(-kEffectSpread, kEffectSpread), 0.f));
    }
    return true;
}
