#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace engine {

Collider2D::~Collider2D() {
    // Scene teardown deletes objects without disabling them first.
    if (slot_ >= 0)
        PhysicsWorld::Get().Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Bodies come and go rarely and objects change parent rarely: the hierarchy is searched again
    // only after a body came or went or this object's parent changed.
    const uint64_t epoch = PhysicsWorld::Get().bodyEpoch();
    const Transform* parent = transform().parent();
    if (epoch != bodyEpochSeen_ || parent != bodyParentSeen_) {
        body_.Reset(GetComponentInParent<Rigidbody2D>());
        bodyEpochSeen_ = epoch;
        bodyParentSeen_ = parent;
    }
    return body_.get();
}

void Collider2D::SetIsTrigger(bool value) {
    isTrigger_ = value;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    if (slot_ >= 0)
        PhysicsWorld::Get().Refresh(*this);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider2D::OnDisable() {
    if (!gameObject().activeInHierarchy())
        ++sleeps_;
    PhysicsWorld::Get().Remove(*this);
}

void Collider2D::OnDestroy() {
    PhysicsWorld::Get().Dying(*this);
}

Vector2 Collider2D::WorldCenter() const {
    return transform().TransformPoint({offset_.x, offset_.y, 0.f});
}

float Collider2D::WorldAngle() const {
    Vector3 right = transform().rotation() * Vector3::right();
    return std::atan2(right.y, right.x);
}

Vector2 Collider2D::WorldScale() const {
    Vector3 s = transform().lossyScale();
    return {std::fabs(s.x), std::fabs(s.y)};
}

} // namespace engine
