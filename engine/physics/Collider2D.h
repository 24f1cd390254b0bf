#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

class Rigidbody2D;
class Transform;
struct WorldShape;

// Base of the collider shapes, which follow their object's position, rotation and scale. A collider
// belongs to the nearest Rigidbody2D on its object or above it; without one it is static.
// Trigger pairs: at least one side a trigger, at least one side on a simulated Dynamic or Kinematic
// body, layers that collide, and not two colliders of one body. Trigger messages go, after the
// physics step, to every behaviour (enabled or not) of each collider's object and, when different,
// of its body's object: enter once, stay every step after, exit once. Disabling a collider, or
// deactivating or destroying its object, ends its contacts; their exits go out after the next step
// to each side that heard the enter and is still active, not deactivated in between. A destroyed
// side keeps its name, tag, object and components until its exits went out (handles to it read
// null at once). A handler may kill, disable or pool either side: the pair's remaining messages of
// that step are dropped (Physics2D::AfterMessages puts such a kill off until both sides heard).
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // In the object's local space, scaled with it.
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

    // The body this collider belongs to, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Collider2D() = default;
    // The shape in world space for the object's current transform.
    virtual void BuildShape(WorldShape& out) const = 0;
    // Shape values changed: the world takes them at once.
    void ShapeChanged();

    // World position of a point given in the collider's local space (the offset included).
    Vector2 WorldCenter() const;
    // The object's world rotation about z, in radians.
    float WorldAngle() const;
    Vector2 WorldScale() const;

private:
    friend class PhysicsWorld;

    Vector2 offset_;
    bool isTrigger_ = false;
    // Place in the world's collider table while the collider takes part; -1 outside.
    int slot_ = -1;
    // Counts the collider's entries into the world, so messages for an earlier life are dropped.
    uint32_t life_ = 0;
    // Counts its object's deactivations: behaviours that went through OnDisable since a contact
    // began hear no exit for it.
    uint32_t sleeps_ = 0;
    mutable Ref<Rigidbody2D> body_;
    mutable const Transform* bodyParentSeen_ = nullptr;
    mutable uint64_t bodyEpochSeen_ = 0;
};

} // namespace engine
