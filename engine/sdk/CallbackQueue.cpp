/*
 * Holds callbacks with their due conditions and runs them in batches. Deliver moves the due
 * entries out under the lock and runs them after releasing it, so a callback can itself call Post,
 * pending or Clear without blocking on the mutex.
 */
#include "engine/sdk/CallbackQueue.h"
#include "engine/core/GameCall.h"

#include "engine/core/Debug.h"

namespace engine::sdk {

void CallbackQueue::Post(Due due, std::string label, std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    entries_.push_back({due, std::move(label), std::move(callback)});
}

void CallbackQueue::Deliver() {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        std::vector<Entry> later;
        // Each entry is tested once and both lists keep the posting order, so an entry not yet due
        // doesn't hold up those behind it.
        for (auto& e : entries_)
            (e.due.Reached() ? due : later).push_back(std::move(e));
        entries_ = std::move(later);
        deliveringThread_ = std::this_thread::get_id();
    }
    for (auto& e : due) {
        if (!e.label.empty())
            Debug::Log("[sdk] " + e.label);
        CallGame(nullptr, e.label.empty() ? std::string_view("a service callback") : e.label, e.callback);
    }
    std::lock_guard lock(mutex_);
    // A default thread id matches no running thread, so delivering() is false between deliveries.
    deliveringThread_ = {};
}

bool CallbackQueue::delivering() const {
    std::lock_guard lock(mutex_);
    return deliveringThread_ == std::this_thread::get_id();
}

size_t CallbackQueue::pending() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

void CallbackQueue::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace engine::sdk
