#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonGraphic;
}

// The car's mounted gun in the garage, in the gun of the profile's car.
class GunSkinControl final : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void SetSkinGun();
};
