/*
 * Maps screen points into a rectangle's local space and boxes one rectangle in the space of
 * another.
 */
#include "engine/ui/UiGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

Vector2 UiGeometry::ScreenToLocal(const RectTransform& rt, Vector2 screen) {
    Canvas* canvas = rt.GetComponentInParent<Canvas>();
    UiSpace space = canvas ? canvas->space() : UiSpace{};
    // Without a camera, screen coordinates serve directly as world coordinates at the rectangle's
    // z.
    Vector3 world{screen.x, screen.y, rt.position().z};
    if (space.camera) {
        // The z distance from the camera to the rectangle, which selects the point along the view
        // ray.
        float depth = rt.position().z - space.camera->transform().position().z;
        world = space.camera->ScreenToWorldPoint({screen.x, screen.y, depth});
    }
    return rt.InverseTransformPoint(world);
}

Rect UiGeometry::BoundsIn(const RectTransform& rt, const RectTransform& space) {
    // Inverted extremes, so the first corner replaces them all. A square of side 10 turned by 45
    // degrees gets a box of about 14.1 by 14.1.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : rt.GetWorldCorners()) {
        Vector3 p = space.InverseTransformPoint(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace engine
