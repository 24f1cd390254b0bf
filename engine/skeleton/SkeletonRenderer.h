#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the SkeletonAnimation of its object in the world, in the draw list like any renderer.
class SkeletonRenderer final : public Renderer {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    void Draw(Painter& painter, const Camera& camera) override;
    std::string DumpInfo() const override;

private:
    Color color_ = Color::white();
};

} // namespace engine
