#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

// Conversions between screen pixels and a rectangle's own space, through its canvas.
struct UiGeometry final {
    static Vector2 ScreenToLocal(const RectTransform& rt, Vector2 screen);
    // Bounds of `rt` in the local space of `space` (corners transformed, then boxed).
    static Rect BoundsIn(const RectTransform& rt, const RectTransform& space);
};

} // namespace engine
