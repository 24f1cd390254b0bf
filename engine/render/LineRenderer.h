/*
 * Holds the points and the look of a line for Draw to read. The count must be set before single
 * points can be, since SetPosition writes just within the present size, while SetPositions
 * replaces points and count together.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// A polyline in the world (beams, aim lines), its width and colour blending from start to end.
class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing keeps the points there are and appends default ones; shrinking drops them from the
    // end.
    void SetPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    Vector3 GetPosition(int i) const;
    void SetPosition(int i, Vector3 p);
    void SetPositions(std::vector<Vector3> p) { positions_ = std::move(p); }
    const std::vector<Vector3>& positions() const { return positions_; }
    float startWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float endWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    Color startColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    // Positions are world points, else points in the object's space.
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }
    bool loop() const { return loop_; }
    // The closing stretch counts as one more segment of the blend, so three points give three
    // segments.
    void SetLoop(bool v) { loop_ = v; }

    void Draw(Painter& painter, const Camera& camera) override;

private:
    std::vector<Vector3> positions_;
    // In world units, which Draw scales to pixels.
    float startWidth_ = 0.1f;
    float endWidth_ = 0.1f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

} // namespace engine
