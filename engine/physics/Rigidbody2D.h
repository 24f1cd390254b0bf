#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <cstddef>

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Moves its object each physics step: a Dynamic body under gravity and forces, a Kinematic body by
// its velocity only, a Static body not at all. The object's transform is the body's position, so
// moving the transform moves the body. Colliders on the object and below it belong to the body.
// A body out of the simulation (simulated off, disabled or inactive) takes its colliders out too;
// leaving it also drops the velocity, so a copy reused from a pool starts at rest.
class Rigidbody2D final : public Behaviour {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);

    // Units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale) { gravityScale_ = scale; }
    float mass() const { return mass_; }
    // Must be above 0.
    void SetMass(float mass);
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);
    // True while the body takes part in the physics steps.
    bool inSimulation() const { return simulated_ && isActiveAndEnabled(); }

    // The object's world position.
    Vector2 position() const;

    // Force: mass x units / s^2, applied over the next step. Impulse: mass x units / s, changes the
    // velocity at once. Only Dynamic bodies respond.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Integrate(float dt, Vector2 gravity);

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;
    Vector2 force_;
    float gravityScale_ = 1.f;
    float mass_ = 1.f;
    bool simulated_ = true;
    size_t worldIndex_ = 0;
};

} // namespace engine
