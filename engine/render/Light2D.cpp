/*
 * Builds the glow from three concentric translucent polygons whose overlap makes the middle
 * strongest, placing their corners in world units and letting the camera project them.
 */
#include "engine/render/Light2D.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kSides = 24;
// Rings from the rim inward, each a fraction of the range and of the glow's strength.
constexpr float kRings[][2] = {{1.f, 0.25f}, {0.66f, 0.3f}, {0.33f, 0.4f}};

} // namespace

void Light2D::Draw(Painter& painter, const Camera& camera) {
    if (intensity_ <= 0.f || range_ <= 0.f)
        return;
    const Vector3 centre = transform().position();
    std::vector<Vector2> ring(kSides);
    for (const auto& [share, strength] : kRings) {
        const float r = range_ * share;
        for (int i = 0; i < kSides; ++i) {
            const float a = 2.f * Mathf::PI * static_cast<float>(i) / kSides;
            const Vector3 p =
                camera.WorldToScreenPoint(centre + Vector3(std::cos(a) * r, std::sin(a) * r, 0.f));
            ring[static_cast<size_t>(i)] = {p.x, p.y};
        }
        Color c = color_ * material().color;
        // At intensity 2 the discs get 0.5, 0.6 and 0.8 of the tint's alpha; from 4 upward the
        // clamp holds all three at 1, and more intensity changes nothing.
        c.a *= Mathf::Clamp01(strength * intensity_);
        painter.FillPolygon(ring, c);
    }
}

} // namespace engine
