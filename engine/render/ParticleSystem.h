#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

// Sparks thrown from the object within a cone around its up direction, fading as they age. Runs on
// scaled time; its own random stream keeps the game's draws untouched.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.f;
        float lifetime = 1.f;
    };

    ParticleSystem();

    float duration() const { return duration_; }
    void SetDuration(float d) { duration_ = d; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    float startLifetime() const { return startLifetime_; }
    void SetStartLifetime(float v) { startLifetime_ = v; }
    float startSpeed() const { return startSpeed_; }
    void SetStartSpeed(float v) { startSpeed_ = v; }
    float startSize() const { return startSize_; }
    void SetStartSize(float v) { startSize_ = v; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    // Particles a second while emitting, and how many come at once when it starts.
    float rateOverTime() const { return rateOverTime_; }
    void SetRateOverTime(float v) { rateOverTime_ = v; }
    int burstCount() const { return burstCount_; }
    void SetBurstCount(int n) { burstCount_ = n; }
    float coneAngle() const { return coneAngle_; }
    void SetConeAngle(float degrees) { coneAngle_ = degrees; }
    float gravityModifier() const { return gravityModifier_; }
    void SetGravityModifier(float g) { gravityModifier_ = g; }
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int n) { maxParticles_ = n; }

    void Play();
    // Stops emitting; live particles run out their lives.
    void Stop();
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Emitting, or with particles still alive.
    bool isPlaying() const { return playing_ || !particles_.empty(); }
    bool isEmitting() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnable() override;
    void Update() override;
    void Draw(Painter& painter, const Camera& camera) override;

private:
    float NextUnit();
    void Simulate(float dt);

    float duration_ = 1.f;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float startLifetime_ = 0.5f;
    float startSpeed_ = 4.f;
    float startSize_ = 0.08f;
    Color startColor_{1.f, 0.85f, 0.3f, 1.f};
    float rateOverTime_ = 0.f;
    int burstCount_ = 12;
    float coneAngle_ = 35.f;
    float gravityModifier_ = 0.f;
    int maxParticles_ = 200;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.f;
    float emitDebt_ = 0.f;
    uint64_t rng_;
};

} // namespace engine
