/*
 * Projects the line's points to the screen and fills one tapered segment between each neighbouring
 * pair, ignoring point indices out of range.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace engine {

Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions_[static_cast<size_t>(i)] : Vector3{};
}

void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i >= 0 && i < positionCount())
        positions_[static_cast<size_t>(i)] = p;
}

void LineRenderer::Draw(Painter& painter, const Camera& camera) {
    size_t n = positions_.size();
    if (n < 2)
        return;
    std::vector<Vector2> screen;
    for (const Vector3& p : positions_)
        screen.emplace_back(camera.WorldToScreenPoint(useWorldSpace_ ? p : transform().TransformPoint(p)));
    if (loop_)
        screen.push_back(screen.front());
    // An orthographic size is half the view's height in units: 720 pixels at size 5 give 72 pixels
    // a unit.
    float pixelsPerUnit = static_cast<float>(camera.pixelHeight()) / (2.f * camera.orthographicSize());
    size_t segments = screen.size() - 1;
    for (size_t i = 0; i < segments; ++i) {
        // The blend goes by segment index, not length: the second of four runs from t 0.25 to 0.5
        // in width and takes the one colour at 0.375.
        float t0 = static_cast<float>(i) / segments, t1 = static_cast<float>(i + 1) / segments;
        Color c = Color::Lerp(startColor_, endColor_, (t0 + t1) / 2.f) * material().color;
        painter.FillSegment(screen[i], screen[i + 1], Mathf::Lerp(startWidth_, endWidth_, t0) * pixelsPerUnit,
                            Mathf::Lerp(startWidth_, endWidth_, t1) * pixelsPerUnit, c);
    }
}

} // namespace engine
