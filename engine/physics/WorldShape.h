#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

// A collider's shape placed in world space, rebuilt from its transform each physics step. Circles
// and capsules are one kind (a segment swept by a radius; a circle's segment is a point), so the
// common pairs are tested exactly without the general distance routine.
struct WorldShape {
    enum class Kind { Round, Box };

    void SetRound(b2Vec2 from, b2Vec2 to, float r);
    void SetBox(b2Vec2 center, b2Vec2 halfExtents, float angle);

    bool Overlaps(const WorldShape& other) const;
    bool Contains(b2Vec2 point) const;
    // A ray that starts outside the shape; false when it misses.
    bool RayCast(const b2RayCastInput& input, b2RayCastOutput& output) const;

    // First, so the sweep's reads of it share a cache line with the slot's head.
    b2AABB aabb{};
    Kind kind = Kind::Round;
    b2Vec2 p1{0.f, 0.f};
    b2Vec2 p2{0.f, 0.f};
    float radius = 0.f;
    b2PolygonShape box;
};

} // namespace engine
