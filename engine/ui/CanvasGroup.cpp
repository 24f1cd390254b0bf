/*
 * Combines nested groups by walking from an object up through its parents: alphas multiply, while
 * interaction and raycasts need every visited group to agree. Nothing is cached, so a changed
 * setting counts from the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

#include <cstdio>

namespace engine {
namespace {

// Visits the enabled groups from the object upwards until one ignores its parents.
template <class F> void ForEachGroup(const GameObject& go, F visit) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled())
                continue;
            visit(*g);
            // The walk stops only after all groups on this object were visited, so their order
            // does not matter.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop)
            return;
    }
}

} // namespace

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
}

std::string CanvasGroup::DumpInfo() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "alpha=%.2f%s%s", alpha_, interactable_ ? "" : " not-interactable",
                  blocksRaycasts_ ? "" : " click-through");
    return buf;
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1.f;
    // An alpha of 0.5 on a panel and 0.5 on its parent give 0.25; without groups the result stays
    // 1.
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha_; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable_; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts_; });
    return ok;
}

} // namespace engine
