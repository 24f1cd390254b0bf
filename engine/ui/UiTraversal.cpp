/*
 * Visits the enabled graphics under a canvas depth first, each parent before its children, and
 * hands every one the screen area it is clipped to. The clip narrows at each enabled mask on the
 * way down and is passed by value, so siblings of a mask are unaffected.
 */
#include "engine/ui/UiTraversal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a)
        return b;
    float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
    float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
    // Areas that do not meet give a size of 0 instead of a negative one: 0..10 and 20..30 yield
    // width 0.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// An upright box around the corners on screen, so a rotated mask clips to its bounding box.
Rect ScreenBounds(const RectTransform& rt, const UiSpace& space) {
    auto corners = rt.GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        Vector2 s = space.ToScreen(c);
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void Walk(Transform& t, const UiSpace& space, std::optional<Rect> clip, const UiTraversal::Visit& visit) {
    GameObject& go = t.gameObject();
    // An inactive object ends the walk for its whole subtree.
    if (!go.activeInHierarchy())
        return;
    Mask* mask = go.GetComponent<Mask>();
    bool masking = mask && mask->enabled();
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->enabled() && (!masking || mask->showMaskGraphic()))
            visit(*g, clip);
    // Narrowed only after the object's own graphics are visited, so a mask limits its children and
    // not itself.
    if (masking)
        if (auto* rt = dynamic_cast<RectTransform*>(&t))
            clip = Intersect(clip, ScreenBounds(*rt, space));
    for (Transform* child : t.children())
        Walk(*child, space, clip, visit);
}

} // namespace

void UiTraversal::ForEachGraphic(Canvas& canvas, const Visit& visit) {
    Walk(canvas.transform(), canvas.space(), std::nullopt, visit);
}

} // namespace engine
