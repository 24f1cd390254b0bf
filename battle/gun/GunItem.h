#pragma once

#include "framework/content/Item.h"

#include "profile/ItemID.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace engine {
class SkeletonAnimation;
}

class BoosterManager;

// The car's mounted gun: its damage and shot interval from the profile, the talents and the
// booster cards, its firing look, and a shot in the pattern the cards give. Its skeleton turns the
// barrel toward posAimTarget, which the aim pointer moves.
class GunItem : public Mirel_Game::Item {
public:
    static constexpr float kSpeed10 = 0.1f, kSpeed15 = 0.15f, kSpeed20 = 0.2f;
    static constexpr float kConeSpread = -10.f;
    static constexpr float kDuoOffset = 0.2f;

    // Bullets start here, with its rotation.
    engine::Ref<engine::Transform> muzzleFlash;
    ItemID bullet = ItemID::bullet_1;
    engine::Vector3 _randomSpreadDirection;
    float speedShootBase = 0.3f;
    // Seconds between shots, read by the car's fire routine.
    float speedShoot = 0.3f;
    engine::Vector3 Spread;
    engine::Ref<BoosterManager> booster;
    // The muzzle flash; whether it is active also tells whether the gun is firing.
    engine::Ref<engine::GameObject> gunFlash;
    float gunDamage = 0.f;
    float gunDamageBase = 0.f;
    engine::Ref<engine::Transform> posAimTarget;
    engine::Ref<engine::SkeletonAnimation> anim;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Shoot();
    void GunFlashOn();
    void GunFlashOff();
    void CheckingSpeedShoot();
    void OnUnlockTalent();
    void OnCarLevelUp();
    void ShootAnim();
    void IdleAnim();
    // Emits one bullet at the position with the muzzle's rotation, turned by its share of the
    // spread: index i of n fans out from -Spread to +Spread.
    void SpawnProjectile(engine::Vector3 position, int index, int total);
    static float Remap(float x, float A, float B, float C, float D);

    std::string DumpInfo() const override;

private:
    void ApplyGunSkin();
    void Launch(Mirel_Game::Item& shot, engine::Vector3 position, float angle);
};
