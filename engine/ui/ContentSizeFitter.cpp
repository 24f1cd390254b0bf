/*
 * Sets width and height to the minimum or preferred size that LayoutUtility reports, leaving
 * unconstrained axes alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayoutSize() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (!rt)
        return;
    // Width (axis 0) is set before height is measured, so a height that depends on it sees the new
    // width.
    for (int axis = 0; axis < 2; ++axis) {
        if (fit_[axis] == FitMode::Unconstrained)
            continue;
        float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                                    : LayoutUtility::GetPreferredSize(*rt, axis);
        rt->SetSizeWithCurrentAnchors(axis, size);
    }
}

} // namespace engine
