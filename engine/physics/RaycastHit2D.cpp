/*
 * Looks up the transform and body through the hit's collider on each call, giving null when that
 * reference is empty.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/core/Transform.h"

namespace engine {

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.get();
    return c ? &c->transform() : nullptr;
}

Rigidbody2D* RaycastHit2D::rigidbody() const {
    Collider2D* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

} // namespace engine
