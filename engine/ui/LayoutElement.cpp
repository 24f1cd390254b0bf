/*
 * Answers how much room an element wants along one axis. The first source with an answer wins, and
 * disabled components are passed over. A layout group answers by measuring its children, which can
 * come back here for each child, so one question may run down a whole subtree.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

const LayoutElement* ElementOf(const RectTransform& rt) {
    auto* e = rt.gameObject().GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

const LayoutGroup* GroupOf(const RectTransform& rt) {
    for (LayoutGroup* g : rt.gameObject().GetComponents<LayoutGroup>())
        if (g->enabled())
            return g;
    return nullptr;
}

} // namespace

bool LayoutUtility::IgnoresLayout(const RectTransform& rt) {
    const LayoutElement* e = ElementOf(rt);
    return e && e->ignoreLayout();
}

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
    if (const LayoutElement* e = ElementOf(rt)) {
        float v = axis == 0 ? e->minWidth() : e->minHeight();
        // Zero counts as set; a negative value passes the question on.
        if (v >= 0.f)
            return v;
    }
    if (const LayoutGroup* g = GroupOf(rt))
        return g->MinSize(axis);
    return 0.f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
    if (const LayoutElement* e = ElementOf(rt)) {
        float v = axis == 0 ? e->preferredWidth() : e->preferredHeight();
        if (v >= 0.f)
            return v;
    }
    if (const LayoutGroup* g = GroupOf(rt))
        return g->PreferredSize(axis);
    float best = 0.f;
    for (Graphic* gr : rt.gameObject().GetComponents<Graphic>())
        if (gr->enabled())
            best = std::max(best, axis == 0 ? gr->preferredWidth() : gr->preferredHeight());
    // With no group at this point, the minimum can only come from the LayoutElement: graphics
    // wanting 50 with a minimum of 80 give 80.
    return std::max(best, GetMinSize(rt, axis));
}

} // namespace engine
