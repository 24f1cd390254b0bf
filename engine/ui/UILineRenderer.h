#pragma once

#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

// A polyline drawn in a UI rectangle (paths between map nodes). Points are in the rectangle's
// units from its pivot, or fractions of its size when relativeSize is set.
class UILineRenderer : public Graphic {
public:
    UILineRenderer() { SetRaycastTarget(false); }

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> p) { points_ = std::move(p); }
    float lineThickness() const { return lineThickness_; }
    void SetLineThickness(float t) { lineThickness_ = t; }
    bool relativeSize() const { return relativeSize_; }
    void SetRelativeSize(bool v) { relativeSize_ = v; }

    void Draw(Painter& painter, const UiSpace& space, float alpha) override;

private:
    std::vector<Vector2> points_;
    float lineThickness_ = 2.f;
    bool relativeSize_ = false;
};

} // namespace engine
