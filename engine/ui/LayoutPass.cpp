/*
 * Lays out one tree with two sweeps over a single pre-order list. The backward sweep sizes
 * children before the parents that measure them; the forward one lets each group divide the
 * rectangle its parent has just given it. The list holds plain pointers gathered once, so
 * controllers must not destroy listed objects during a run.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
namespace {

void Collect(Transform& t, std::vector<Transform*>& out) {
    // An inactive object leaves out its whole subtree.
    if (!t.gameObject().activeInHierarchy())
        return;
    out.push_back(&t);
    for (Transform* c : t.children())
        Collect(*c, out);
}

void SyncAll(const std::vector<Transform*>& preOrder) {
    for (Transform* t : preOrder)
        if (auto* rt = dynamic_cast<RectTransform*>(t))
            rt->SyncWithParent();
}

std::vector<ILayoutController*> Controllers(Transform& t) {
    std::vector<ILayoutController*> out;
    for (const auto& c : t.gameObject().components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->enabled())
            if (auto* lc = dynamic_cast<ILayoutController*>(c.get()))
                out.push_back(lc);
    return out;
}

} // namespace

void LayoutPass::Run(RectTransform& root) {
    std::vector<Transform*> nodes;
    Collect(root, nodes);
    SyncAll(nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (ILayoutController* lc : Controllers(**it))
            lc->SetLayoutSize();
    for (Transform* t : nodes) {
        // The parent's groups may have resized this rectangle since the first sync, and its own
        // groups read it next.
        if (auto* rt = dynamic_cast<RectTransform*>(t))
            rt->SyncWithParent();
        for (ILayoutController* lc : Controllers(*t))
            lc->SetLayoutChildren();
    }
    SyncAll(nodes);
}

} // namespace engine
