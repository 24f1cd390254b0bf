/*
 * Describes the circle as a round shape whose two end points coincide, leaving just the scaled
 * radius to give it extent.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/WorldShape.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::BuildShape(WorldShape& out) const {
    Vector2 center = WorldCenter();
    Vector2 scale = WorldScale();
    b2Vec2 c{center.x, center.y};
    out.SetRound(c, c, radius_ * std::max(scale.x, scale.y));
}

} // namespace engine
