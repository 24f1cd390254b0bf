/*
 * Draws each pair of neighbouring points as a separate segment, so n points give n - 1 segments
 * and fewer than two draw nothing.
 */
#include "engine/ui/UILineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UILineRenderer::Draw(Painter& painter, const UiSpace& space, float alpha) {
    RectTransform* rt = rectTransform();
    if (!rt || points_.size() < 2)
        return;
    Rect r = rt->rect();
    auto toScreen = [&](Vector2 p) {
        // With x = -50 and width 100, a relative 0.25 lands at -25.
        Vector2 local = relativeSize_ ? Vector2{r.x + p.x * r.width, r.y + p.y * r.height} : p;
        return space.ToScreen(rt->TransformPoint(local));
    };
    // The on-screen length of one local unit along y converts the thickness to pixels, so lines
    // scale with the canvas.
    Vector2 origin = space.ToScreen(rt->TransformPoint({})),
            unit = space.ToScreen(rt->TransformPoint({0.f, 1.f}));
    float width = lineThickness_ * Vector2::Distance(origin, unit);
    Color c = color() * material().color;
    c.a *= alpha;
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        Vector2 a = toScreen(points_[i]), b = toScreen(points_[i + 1]);
        painter.FillSegment(a, b, width, width, c);
    }
}

} // namespace engine
