#pragma once

#include "battle/bullets/BulletBase.h"

#include "profile/records/TypeBot.h"

// The bazooka bot's rocket: thrown by one push of `force`, it noses along its flight and bursts
// where it falls below the battlefield. Its damage reaches an enemy through that enemy's handler.
class RocketController : public BulletBase {
public:
    static constexpr float kTurnRate = 20.f;
    static constexpr float kFallLimit = -6.5f;
    static constexpr float kFallLimitBossWorld = -12.f;

    float offset = 0.f;
    float force = 0.f;

    void SetDamage(TypeBot slot);
    void AddForce() override;
    void Update() override;
};
