/*
 * Writes the rectangle to the world shape as center, half extents and angle, with the scale
 * applied before the rotation.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/WorldShape.h"

namespace engine {

void BoxCollider2D::BuildShape(WorldShape& out) const {
    Vector2 center = WorldCenter();
    Vector2 scale = WorldScale();
    out.SetBox({center.x, center.y}, {0.5f * size_.x * scale.x, 0.5f * size_.y * scale.y}, WorldAngle());
}

} // namespace engine
