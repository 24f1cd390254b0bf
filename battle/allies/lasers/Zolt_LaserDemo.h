#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Transform;
} // namespace engine

// The beam script of a laser template: every frame a ray along the beam's forward axis finds what
// the beam meets, the beam is drawn to it, and the witch's beam burns an enemy there, a boss's
// beam the car.
class Zolt_LaserDemo : public engine::Behaviour {
public:
    // Damage per second of a beam on what it burns: a rate, so the frame rate does not change it.
    static constexpr float kWitchDamagePerSecond = 120.f;
    static constexpr float kBossDamagePerSecond = 180.f;

    // The beam's glow and its core, drawn from the beam's start to where it ends.
    engine::Ref<engine::LineRenderer> Laser;
    engine::Ref<engine::LineRenderer> Core;
    // Sparks where the beam meets something, and the flash where it starts.
    engine::Ref<engine::ParticleSystem> HitEffect;
    engine::Ref<engine::ParticleSystem> FlashEffect;
    float MaxLength = 40.f;
    // The layers the beam's ray can meet: every layer but those of its own side.
    int layerMask = 0;
    bool isWitch = false;

    // Where the beam ends now: where it met something, or at its full length.
    engine::Vector3 end() const { return end_; }
    bool hitting() const { return hitting_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Draw(engine::Vector3 from, engine::Vector3 to, bool hit);
    engine::Vector3 end_{};
    bool hitting_ = false;
};
