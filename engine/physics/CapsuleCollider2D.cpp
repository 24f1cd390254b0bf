/*
 * Reduces the scaled capsule to a segment and a radius, the segment's ends being the centers of
 * the two round caps.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CapsuleCollider2D::BuildShape(WorldShape& out) const {
    Vector2 center = WorldCenter();
    Vector2 scale = WorldScale();
    float width = size_.x * scale.x;
    float height = size_.y * scale.y;
    float angle = WorldAngle();
    b2Vec2 axis{std::cos(angle), std::sin(angle)};
    float radius = 0.5f * height;
    float half = 0.5f * width - radius;
    if (direction_ == CapsuleDirection2D::Vertical) {
        axis = {-axis.y, axis.x};
        radius = 0.5f * width;
        half = 0.5f * height - radius;
    }
    // A vertical 2 by 1 capsule has radius 1 and half = 0.5 - 1 = -0.5; at 0 both ends meet in a
    // circle.
    half = std::max(half, 0.f);
    b2Vec2 c{center.x, center.y};
    out.SetRound(c - half * axis, c + half * axis, radius);
}

} // namespace engine
