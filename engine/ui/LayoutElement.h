#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

// Overrides what layout groups and fitters take as an element's sizes (negative: not set).
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { ignoreLayout_ = v; }
    float minWidth() const { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float minHeight() const { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float preferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.f;
    float minHeight_ = -1.f;
    float preferredWidth_ = -1.f;
    float preferredHeight_ = -1.f;
};

// Sizes of an element along an axis (0 width, 1 height), from its layout element, its layout
// group or its graphics, in that order.
struct LayoutUtility final {
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static bool IgnoresLayout(const RectTransform& rt);
};

} // namespace engine
