#pragma once

#include "battle/bullets/BulletBase.h"

namespace engine {
class Collider2D;
}

// The screen boss's ice shot: it flies backward along its right axis, grows as it goes and stuns
// every hero it passes. It never hurts enemies; its lifetime or the scene's end removes it.
class IceBulletController : public BulletBase {
public:
    static constexpr float kGrowth = 0.5f;

    void AddForce() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
