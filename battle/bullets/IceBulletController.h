#pragma once

#include "battle/bullets/BulletBase.h"

// The screen boss's ice shot: it flies backward along its right axis and grows as it goes. It
// never hurts enemies; its lifetime or the scene's end removes it.
class IceBulletController : public BulletBase {
public:
    static constexpr float kGrowth = 0.5f;

    void AddForce() override;
    void Update() override;
};
