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

int PhysicsWorld::OverlapCircle(Vector2 point, float radius, std::span<Ref<Collider2D>> results,
                                int layerMask) {
    if (results.empty())
        return 0;
    WorldShape probe;
    b2Vec2 p{point.x, point.y};
    probe.SetRound(p, p, std::max(radius, 0.f));
    query_ = Query{};
    query_.probe = &probe;
    query_.results = results;
    query_.layerMask = layerMask;
    broadPhase_.Query(this, probe.aabb);
    return query_.count;
}

bool PhysicsWorld::QueryCallback(int32 proxyId) {
    auto* c = static_cast<Collider2D*>(broadPhase_.GetUserData(proxyId));
    if (!Queryable(*c, query_.layerMask) || !query_.probe->Overlaps(slots_[c->slot_].shape))
        return true;
    query_.results[query_.count++] = Ref<Collider2D>(c);
    return static_cast<size_t>(query_.count) < query_.results.size();
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero())
        return {};
    float length = std::clamp(distance, kShortestRay, kLongestRay);
    query_ = Query{};
    query_.origin = {origin.x, origin.y};
    query_.direction = {dir.x, dir.y};
    query_.layerMask = layerMask;
    query_.hit.fraction = 1.f;
    b2RayCastInput input;
    input.p1 = query_.origin;
    input.p2 = query_.origin + length * query_.direction;
    input.maxFraction = 1.f;
    broadPhase_.RayCast(this, input);
    RaycastHit2D hit = query_.hit;
    if (hit.collider)
        hit.distance = hit.fraction * length;
    return hit;
}

float PhysicsWorld::RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    auto* c = static_cast<Collider2D*>(broadPhase_.GetUserData(proxyId));
    if (!Queryable(*c, query_.layerMask))
        return input.maxFraction;
    const WorldShape& shape = slots_[c->slot_].shape;
    RaycastHit2D& hit = query_.hit;
    if (shape.Contains(input.p1)) {
        hit.collider.Reset(c);
        hit.point = {input.p1.x, input.p1.y};
        hit.normal = {-query_.direction.x, -query_.direction.y};
        hit.fraction = 0.f;
        return 0.f;
    }
    b2RayCastOutput out;
    if (!shape.RayCast(input, out) || (hit.collider && out.fraction >= hit.fraction))
        return input.maxFraction;
    b2Vec2 p = input.p1 + out.fraction * (input.p2 - input.p1);
    hit.collider.Reset(c);
    hit.point = {p.x, p.y};
    hit.normal = {out.normal.x, out.normal.y};
    hit.fraction = out.fraction;
    return out.fraction;
}

} // namespace engine
