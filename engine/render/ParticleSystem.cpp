/*
 * Runs a fountain of short-lived points and draws each as a streak along its velocity. Update
 * first ages and moves the living particles, then, while playing, turns elapsed time into new ones
 * through Emit, which also serves the bursts of Play and of each new loop. Stop ends this emission
 * but leaves the particles to live out their time.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
constexpr float kStreakSeconds = 0.03f;

} // namespace

ParticleSystem::ParticleSystem() : rng_(0x9E3779B97F4A7C15ull ^ creationIndex()) {}

// A xorshift step whose top 24 bits, which a float holds exactly, give a value from 0 up to but
// not including 1.
float ParticleSystem::NextUnit() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 7;
    rng_ ^= rng_ << 17;
    return static_cast<float>(rng_ >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Play() {
    if (playing_)
        return;
    playing_ = true;
    elapsed_ = 0.f;
    emitDebt_ = 0.f;
    Emit(burstCount_);
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    // At the cap the rest of the request is dropped, not postponed.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        float angle = (NextUnit() * 2.f - 1.f) * coneAngle_ * Mathf::Deg2Rad;
        Vector3 up = t.up(), right = t.right();
        Vector3 dir = up * std::cos(angle) + right * std::sin(angle);
        float speed = startSpeed_ * (0.5f + NextUnit());
        particles_.push_back({t.position(), dir * speed, 0.f, startLifetime_ * (0.6f + 0.8f * NextUnit())});
    }
}

void ParticleSystem::OnEnable() {
    if (playOnAwake_)
        Play();
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += kGravity * gravityModifier_ * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime;
    if (dt <= 0.f)
        return;
    Simulate(dt);
    if (!playing_)
        return;
    elapsed_ += dt;
    // Whole particles are emitted and the fraction carried over: 40 a second over 0.03 s gives
    // 1.2, so one is emitted and 0.2 stays.
    emitDebt_ += rateOverTime_ * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Emit(n);
    if (elapsed_ >= duration_) {
        if (loop_) {
            elapsed_ = 0.f;
            Emit(burstCount_);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Draw(Painter& painter, const Camera& camera) {
    float pixelsPerUnit = static_cast<float>(camera.pixelHeight()) / (2.f * camera.orthographicSize());
    for (const Particle& p : particles_) {
        Color c = startColor_ * material().color;
        c.a *= 1.f - p.age / p.lifetime;
        Vector2 head(camera.WorldToScreenPoint(p.position));
        Vector2 tail(camera.WorldToScreenPoint(p.position - p.velocity * kStreakSeconds));
        // A particle at rest would give a streak without direction, which FillSegment skips, so
        // one under a pixel long is drawn as a level dash of one pixel.
        if ((head - tail).sqrMagnitude() < 1.f)
            tail = head - Vector2{1.f, 0.f};
        painter.FillSegment(tail, head, startSize_ * pixelsPerUnit * 0.5f, startSize_ * pixelsPerUnit, c);
    }
}

} // namespace engine
