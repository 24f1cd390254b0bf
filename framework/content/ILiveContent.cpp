#include "framework/content/ILiveContent.h"

#include "engine/core/Templates.h"

namespace Talven::GameCore {

void ILiveContent::Add(ILiveContent& copy) {
    copy.Initialize();
    copy.liveIndex_ = all.size();
    all.emplace_back(&copy);
}

void ILiveContent::RemoveFromLive() {
    const std::size_t at = liveIndex_;
    liveIndex_ = static_cast<std::size_t>(-1);
    if (at >= all.size() || all[at].get() != this)
        return;
    if (at + 1 < all.size()) {
        all[at] = all.back();
        if (ILiveContent* moved = all[at].get())
            moved->liveIndex_ = at;
    }
    all.pop_back();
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
