#pragma once

namespace engine {

class RectTransform;

// Components that size or place rectangles during the layout pass.
struct ILayoutController {
    virtual ~ILayoutController() = default;
    // Sizes the own rectangle (content size fitters); runs children first.
    virtual void SetLayoutSize() {}
    // Places and sizes the children (layout groups); runs parents first.
    virtual void SetLayoutChildren() {}
};

// The layout of one UI tree: rectangles follow their parents, fitters size, groups place.
class LayoutPass final {
public:
    static void Run(RectTransform& root);
};

} // namespace engine
