/*
 * Keeps a process-wide list of named calls, each with a due time on the game clock, and fires the
 * due ones through CallGame, so an exception in one does not stop the rest. Cancelling only marks
 * an entry; RunDue removes marked entries, and those whose owner is gone, when its next pass
 * begins.
 */
#include "engine/core/InvokeScheduler.h"
#include "engine/core/GameCall.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

struct PendingCall {
    Ref<Behaviour> owner;
    // Compared as an address only, never dereferenced; owner tells whether the behaviour still
    // lives.
    const Behaviour* key;
    std::string method;
    double due;
    bool cancelled = false;
};

std::vector<std::shared_ptr<PendingCall>>& Pending() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* pending = new std::vector<std::shared_ptr<PendingCall>>();
    return *pending;
}

} // namespace

// A negative delay counts as 0. Scheduling the same method twice makes two entries, and both fire.
void InvokeScheduler::Schedule(Behaviour& owner, std::string_view method, float seconds) {
    Pending().push_back(std::make_shared<PendingCall>(PendingCall{
        Ref<Behaviour>(owner), &owner, std::string(method), Time::timeAsDouble + std::max(0.f, seconds)}));
}

void InvokeScheduler::Cancel(const Behaviour& owner, std::string_view method) {
    for (auto& p : Pending())
        if (p->key == &owner && p->method == method)
            p->cancelled = true;
}

void InvokeScheduler::CancelAll(const Behaviour& owner) {
    for (auto& p : Pending())
        if (p->key == &owner)
            p->cancelled = true;
}

bool InvokeScheduler::IsPending(const Behaviour& owner, std::string_view method) {
    for (auto& p : Pending())
        if (p->key == &owner && p->method == method && !p->cancelled && p->owner)
            return true;
    return false;
}

void InvokeScheduler::RunDue() {
    auto& pending = Pending();
    std::erase_if(pending, [](const auto& p) { return p->cancelled || !p->owner; });
    if (Time::timeScale <= 0.f || pending.empty())
        return;
    // Calls scheduled by the ones firing now wait for a later pass; cancels made by them hold.
    std::vector<std::shared_ptr<PendingCall>> due;
    // The small tolerance absorbs rounding: a call due at 2.0 fires at 1.9999995.
    for (auto& p : pending)
        if (Time::timeAsDouble + 1e-6 >= p->due)
            due.push_back(p);
    // Uses the same test as the loop above, so an entry is either in the batch or still on the
    // list.
    std::erase_if(pending, [](const auto& p) { return Time::timeAsDouble + 1e-6 >= p->due; });
    // Stable, so calls with equal due times fire in the order they were scheduled.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& call : due) {
        // Looked up just before each call, because an earlier one may have destroyed this owner.
        Behaviour* b = call->owner.get();
        if (call->cancelled || !b)
            continue;
        call->cancelled = true;
        CallGame(b, call->method, [b, &call] { b->InvokeNow(call->method); });
    }
}

void InvokeScheduler::Reset() {
    Pending().clear();
}

} // namespace engine
