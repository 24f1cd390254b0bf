/*
 * Gathers velocity and force between physics steps and turns them into transform movement in
 * Integrate, with the body registered in PhysicsWorld from construction to destruction. AddForce
 * either changes the velocity at once or adds to a sum that the next Integrate of a Dynamic body
 * uses up. Becoming Static, non-simulated or disabled clears both.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <stdexcept>
#include <string>

namespace engine {

Rigidbody2D::Rigidbody2D() {
    PhysicsWorld::Get().Add(*this);
}

Rigidbody2D::~Rigidbody2D() {
    PhysicsWorld::Get().Remove(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (type == RigidbodyType2D::Static)
        velocity_ = force_ = Vector2::zero();
}

void Rigidbody2D::SetMass(float mass) {
    // Negated so that NaN, which fails every comparison, is refused too; AddForce and Integrate
    // divide by the mass.
    if (!(mass > 0.f))
        throw std::invalid_argument("Rigidbody2D::SetMass: the mass must be above 0, got " +
                                    std::to_string(mass));
    mass_ = mass;
}

void Rigidbody2D::SetSimulated(bool value) {
    if (simulated_ == value)
        return;
    simulated_ = value;
    if (!value)
        velocity_ = force_ = Vector2::zero();
}

Vector2 Rigidbody2D::position() const {
    return transform().position();
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic)
        return;
    if (mode == ForceMode2D::Impulse)
        velocity_ += force / mass_;
    else
        force_ += force;
}

void Rigidbody2D::OnDisable() {
    velocity_ = force_ = Vector2::zero();
}

void Rigidbody2D::Integrate(float dt, Vector2 gravity) {
    if (bodyType_ == RigidbodyType2D::Static)
        return;
    if (bodyType_ == RigidbodyType2D::Dynamic) {
        // The move below uses the new velocity: from rest with gravity y -10, scale 1 and dt 0.02,
        // velocity y becomes -0.2 and the body moves -0.004.
        velocity_ += (gravity * gravityScale_ + force_ / mass_) * dt;
        force_ = Vector2::zero();
    }
    if (velocity_.x == 0.f && velocity_.y == 0.f)
        return;
    Transform& t = transform();
    Vector3 p = t.position();
    t.SetPosition({p.x + velocity_.x * dt, p.y + velocity_.y * dt, p.z});
}

} // namespace engine
