#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class Rigidbody2D;
class Transform;

// The nearest collider a ray met; false when it met none. A ray that starts inside a collider
// hits it at its origin, with the normal facing back along the ray.
struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    Vector2 normal;
    // Along the ray, in units; `fraction` is the same over the ray's length.
    float distance = 0.f;
    float fraction = 0.f;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

} // namespace engine
