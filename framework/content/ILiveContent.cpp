#include "framework/content/ILiveContent.h"

#include "engine/core/Templates.h"

#include <algorithm>

namespace Talven::GameCore {

void ILiveContent::Add(ILiveContent& copy) {
    copy.Initialize();
    all.emplace_back(&copy);
}

void ILiveContent::RemoveFromLive() {
    std::erase_if(all, [this](const engine::Ref<ILiveContent>& e) { return e.get() == this; });
}

void ILiveContent::Kill() {
    RemoveFromLive();
    OnKill();
    engine::Destroy(&gameObject());
}

void ILiveContent::KillEverything() {
    auto copy = all;
    for (const auto& entry : copy) {
        // A destroy is deferred to the end of the frame; an object already on its way out counts
        // as gone, so no copy is killed twice by one pass.
        ILiveContent* live = entry.get();
        if (!live || live->gameObject().isDestroyPending())
            continue;
        live->Kill();
    }
    all.clear();
}

} // namespace Talven::GameCore
