/*
 * Finds where a UI rectangle lies on screen and whether a point hits it, with the hit test built
 * on the same ScreenCorners that Image draws from.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 UiSpace::ToScreen(Vector3 world) const {
    if (camera)
        return camera->WorldToScreenPoint(world);
    return world;
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

std::array<Vector2, 4> Graphic::ScreenCorners(const UiSpace& space) const {
    std::array<Vector2, 4> out{};
    if (const RectTransform* rt = rectTransform()) {
        auto world = rt->GetWorldCorners();
        for (size_t i = 0; i < 4; ++i)
            out[i] = space.ToScreen(world[i]);
    } else {
        // All four corners meet in one point, which Raycast below can't hit.
        out.fill(space.ToScreen(transform().position()));
    }
    return out;
}

bool Graphic::Raycast(Vector2 p, const UiSpace& space) const {
    auto q = ScreenCorners(space);
    // Inside when on the same side of all four edges, whichever way the quad winds.
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < 4; ++i) {
        Vector2 a = q[i], b = q[(i + 1) % 4];
        // The sign tells the side of the edge. For a 10 by 10 square at the origin, (5, 5) gives
        // -50 at each edge; (15, 5) gives both -150 and 50, so it is outside.
        float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || c > 0.f;
        anyNegative = anyNegative || c < 0.f;
    }
    // A point on an edge gives 0 there and still hits; the last test rejects a quad shrunk to a
    // point, where all four are 0.
    return !(anyPositive && anyNegative) && (anyPositive || anyNegative);
}

} // namespace engine
