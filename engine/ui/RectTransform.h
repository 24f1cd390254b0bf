#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

#include <array>

namespace engine {

// A UI rectangle placed against its parent rectangle. The local position stays the stored truth;
// anchoredPosition is the pivot's offset from the anchor reference point in the parent, and it is
// kept when the parent's rectangle changes size.
class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Setting anchors or the pivot keeps anchoredPosition and sizeDelta.
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v) { sizeDelta_ = v; }

    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 p);
    Vector3 anchoredPosition3D();
    void SetAnchoredPosition3D(Vector3 p);

    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right.
    Vector2 offsetMin();
    Vector2 offsetMax();
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Size of the rectangle: the parent's size across the anchors plus sizeDelta.
    Vector2 size() const;
    // The rectangle in local space, the pivot at the origin.
    Rect rect() const;
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Keeps anchoredPosition when the parent's rectangle has changed since the last look.
    void SyncWithParent();

    void CopyFrom(const Transform& other) override;

private:
    Vector2 AnchorReference() const;
    const RectTransform* parentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    Vector2 cachedReference_;
    const Transform* cachedParent_ = nullptr;
};

} // namespace engine
