#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace engine {
namespace {

// Rays are cut to this length, so the default infinite distance stays finite.
constexpr float kLongestRay = 1.0e6f;
// A ray of no length still finds the collider that holds its origin.
constexpr float kShortestRay = 1.0e-5f;

} // namespace

bool PhysicsWorld::Queryable(Collider2D& c, int layerMask) const {
    int layer = c.gameObject().layer();
    if (layer < 0 || layer >= 32 || !((static_cast<unsigned>(layerMask) >> layer) & 1u))
        return false;
    Rigidbody2D* body = c.attachedRigidbody();
    return !body || body->inSimulation();
}

// A scan of every collider: a few hundred box tests cost less than keeping a tree for the few
// queries of a frame.
int PhysicsWorld::OverlapCircle(Vector2 point, float radius, std::span<Ref<Collider2D>> results,
                                int layerMask) {
    WorldShape probe;
    b2Vec2 p{point.x, point.y};
    probe.SetRound(p, p, std::max(radius, 0.f));
    size_t count = 0;
    for (const Slot& slot : slots_) {
        if (count == results.size())
            break;
        if (slot.collider && probe.Overlaps(slot.shape) && Queryable(*slot.collider, layerMask))
            results[count++].Reset(slot.collider);
    }
    return static_cast<int>(count);
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero())
        return hit;
    float length = std::clamp(distance, kShortestRay, kLongestRay);
    b2RayCastInput input;
    input.p1 = {origin.x, origin.y};
    input.p2 = input.p1 + length * b2Vec2(dir.x, dir.y);
    input.maxFraction = 1.f;
    b2AABB reach{b2Min(input.p1, input.p2), b2Max(input.p1, input.p2)};
    for (const Slot& slot : slots_) {
        if (!slot.collider || !b2TestOverlap(reach, slot.shape.aabb) || !Queryable(*slot.collider, layerMask))
            continue;
        if (slot.shape.Contains(input.p1)) {
            hit.collider.Reset(slot.collider);
            hit.point = origin;
            hit.normal = -dir;
            hit.fraction = 0.f;
            break;
        }
        b2RayCastOutput out;
        if (!slot.shape.RayCast(input, out))
            continue;
        // Nearer hits only from here on.
        input.maxFraction = out.fraction;
        b2Vec2 at = input.p1 + out.fraction * (input.p2 - input.p1);
        hit.collider.Reset(slot.collider);
        hit.point = {at.x, at.y};
        hit.normal = {out.normal.x, out.normal.y};
        hit.fraction = out.fraction;
    }
    if (hit.collider)
        hit.distance = hit.fraction * length;
    return hit;
}

} // namespace engine
