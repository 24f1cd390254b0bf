#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// A point light of the side view, drawn as a soft glow of its colour around its object: the
// brighter the light, the stronger the glow. It lights nothing else.
class Light2D : public Renderer {
public:
    float intensity() const { return intensity_; }
    void SetIntensity(float v) { intensity_ = v < 0.f ? 0.f : v; }
    // The glow's radius, in units.
    float range() const { return range_; }
    void SetRange(float r) { range_ = r < 0.f ? 0.f : r; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    void Draw(Painter& painter, const Camera& camera) override;

private:
    float intensity_ = 1.f;
    float range_ = 1.f;
    Color color_ = Color::white();
};

} // namespace engine
