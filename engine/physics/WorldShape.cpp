/*
 * Keeps collider geometry in world space, which is why every Box2D call here gets the identity
 * transform. SetRound and SetBox store a shape with its bounding box, and Overlaps, Contains and
 * RayCast work from what the last setter left. A round shape is a segment thickened by a radius: a
 * circle when its ends coincide, a capsule otherwise.
 */
#include "engine/physics/WorldShape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const b2Transform kIdentity = [] {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}();

// Squared distance between segments p1-q1 and p2-q2 (closest points by clamped parameters).
float SegmentDistanceSquared(b2Vec2 p1, b2Vec2 q1, b2Vec2 p2, b2Vec2 q2) {
    const float eps = 1e-12f;
    b2Vec2 d1 = q1 - p1;
    b2Vec2 d2 = q2 - p2;
    b2Vec2 r = p1 - p2;
    float a = b2Dot(d1, d1);
    float e = b2Dot(d2, d2);
    float f = b2Dot(d2, r);
    float s = 0.f;
    float t = 0.f;
    if (a <= eps && e <= eps)
        return b2Dot(r, r);
    if (a <= eps) {
        t = std::clamp(f / e, 0.f, 1.f);
    } else {
        float c = b2Dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.f, 1.f);
        } else {
            float b = b2Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and the clamping of
            // t corrects it. For (0,0)-(4,0) and (6,0)-(10,0), t comes out as -1.5 and is set to
            // 0, s then becomes 1, and the squared gap is 4.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
            t = (b * s + f) / e;
            if (t < 0.f) {
                t = 0.f;
                s = std::clamp(-c / a, 0.f, 1.f);
            } else if (t > 1.f) {
                t = 1.f;
                s = std::clamp((b - c) / a, 0.f, 1.f);
            }
        }
    }
    b2Vec2 gap = (p1 + s * d1) - (p2 + t * d2);
    return b2Dot(gap, gap);
}

// The proxy points into the shape instead of copying it, so the shape must outlive it. For a
// capsule Box2D reads two vertices starting at p1, so p2 must directly follow p1 in WorldShape.
b2DistanceProxy ProxyOf(const WorldShape& s) {
    b2DistanceProxy proxy;
    if (s.kind == WorldShape::Kind::Box) {
        proxy.m_vertices = s.box.m_vertices;
        proxy.m_count = s.box.m_count;
        proxy.m_radius = 0.f;
    } else {
        proxy.m_vertices = &s.p1;
        proxy.m_count = s.p1 == s.p2 ? 1 : 2;
        proxy.m_radius = s.radius;
    }
    return proxy;
}

bool CircleRayCast(b2Vec2 center, float radius, const b2RayCastInput& input, b2RayCastOutput& output) {
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = radius;
    return circle.RayCast(&output, input, kIdentity, 0);
}

} // namespace

void WorldShape::SetRound(b2Vec2 from, b2Vec2 to, float r) {
    kind = Kind::Round;
    p1 = from;
    p2 = to;
    radius = r;
    aabb.lowerBound = b2Min(from, to) - b2Vec2(r, r);
    aabb.upperBound = b2Max(from, to) + b2Vec2(r, r);
}

void WorldShape::SetBox(b2Vec2 center, b2Vec2 halfExtents, float angle) {
    kind = Kind::Box;
    box.SetAsBox(halfExtents.x, halfExtents.y, center, angle);
    box.m_radius = 0.f;
    aabb.lowerBound = aabb.upperBound = box.m_vertices[0];
    for (int i = 1; i < box.m_count; ++i) {
        aabb.lowerBound = b2Min(aabb.lowerBound, box.m_vertices[i]);
        aabb.upperBound = b2Max(aabb.upperBound, box.m_vertices[i]);
    }
}

bool WorldShape::Overlaps(const WorldShape& other) const {
    if (!b2TestOverlap(aabb, other.aabb))
        return false;
    if (kind == Kind::Round && other.kind == Kind::Round) {
        float reach = radius + other.radius;
        // Comparing squares saves a root, and shapes that just touch count: radii 1 and 2 at
        // distance 3 give 9 <= 9.
        return SegmentDistanceSquared(p1, p2, other.p1, other.p2) <= reach * reach;
    }
    b2DistanceInput input;
    input.proxyA = ProxyOf(*this);
    input.proxyB = ProxyOf(other);
    input.transformA = kIdentity;
    input.transformB = kIdentity;
    input.useRadii = true;
    b2SimplexCache cache;
    // An empty cache makes b2Distance start afresh; it reads the count before writing it.
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 10.f * b2_epsilon;
}

bool WorldShape::Contains(b2Vec2 point) const {
    if (kind == Kind::Box)
        return box.TestPoint(kIdentity, point);
    return SegmentDistanceSquared(p1, p2, point, point) <= radius * radius;
}

// An origin that may lie inside needs Contains first, as in PhysicsWorld::Raycast: Box2D's casts
// miss from within a shape, so a capsule could report an inner edge of another part.
bool WorldShape::RayCast(const b2RayCastInput& input, b2RayCastOutput& output) const {
    if (kind == Kind::Box)
        return box.RayCast(&output, input, kIdentity, 0);
    if (p1 == p2)
        return CircleRayCast(p1, radius, input, output);
    // A capsule: the nearest of its two end circles and the rectangle between them.
    bool hit = false;
    // Starting at the ray's limit lets each part replace the result only when it is at least as
    // near.
    output.fraction = input.maxFraction;
    b2RayCastOutput part;
    auto take = [&](bool partHit) {
        if (partHit && part.fraction <= output.fraction) {
            output = part;
            hit = true;
        }
    };
    take(CircleRayCast(p1, radius, input, part));
    take(CircleRayCast(p2, radius, input, part));
    b2Vec2 axis = p2 - p1;
    float length = axis.Normalize();
    b2PolygonShape core;
    // The rectangle spans the segment and is one diameter wide: ends (0,0) and (4,0) with radius 1
    // give half extents 2 and 1 around (2,0).
    core.SetAsBox(0.5f * length, radius, 0.5f * (p1 + p2), std::atan2(axis.y, axis.x));
    take(core.RayCast(&part, input, kIdentity, 0));
    return hit;
}

} // namespace engine
