#pragma once

#include "battle/bullets/BulletBase.h"

// The airstrike's bomb: it falls under gravity, flattens the enemy it meets (the enemy applies
// the bomb damage) and bursts where it drops below the battlefield.
class BoomPlane : public BulletBase {
public:
    static constexpr float kDropDepth = 6.f;
    static constexpr float kDropDepthBossWorld = 13.f;
    static constexpr float kBlastVolume = 0.3f;

    float distanceDestroy = kDropDepth;

    void OnEnable() override;
    void Update() override;
};
