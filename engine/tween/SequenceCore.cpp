/*
 * Drives child tweens and callbacks from one position in a loop. Placing an item stretches the
 * duration to cover it; ApplyAt then turns the position into each child's local time and fires due
 * callbacks, and OnLoopStart resets both for the next pass.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/core/GameCall.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Endless loops cannot be placed on a finite timeline: such a child counts one loop.
double Span(const TweenCore& t) {
    return t.loops < 0 ? static_cast<double>(t.delay) + t.duration : t.FullDuration();
}

} // namespace

// A child belongs to one sequence at most, so one already placed is ignored. The span is measured
// here once: a 2 s tween at 3 makes the duration at least 5.
void SequenceCore::Place(std::shared_ptr<TweenCore> tween, double at) {
    if (!tween || tween->killed || tween->inSequence || tween.get() == this)
        return;
    TweenRunner::Adopt(*tween);
    tween->inSequence = true;
    tween->elapsed = 0.0;
    lastStart_ = at;
    duration = static_cast<float>(std::max<double>(duration, at + Span(*tween)));
    items_.push_back({std::move(tween), at});
}

void SequenceCore::PlaceCallback(double at, std::function<void()> fn) {
    if (!fn)
        return;
    // upper_bound puts a callback after those with the same time, so ties run in the order they
    // were added.
    auto it = std::upper_bound(callbacks_.begin(), callbacks_.end(), at,
                               [](double t, const Callback& c) { return t < c.at; });
    callbacks_.insert(it, Callback{at, std::move(fn)});
    duration = static_cast<float>(std::max<double>(duration, at));
}

void SequenceCore::ApplyAt(double pos, bool forward) {
    if (TargetLost())
        return;
    // Goto can run game code that adds items, so the loop goes by index and holds its own
    // reference to the child.
    for (size_t i = 0; i < items_.size(); ++i) {
        auto child = items_[i].tween;
        if (child->killed)
            continue;
        double local = pos - items_[i].start;
        if (local < 0.0 && !child->started)
            continue;
        // A finished child is left alone, or it would overwrite a later child that moves the same
        // value.
        if (child->completed && local >= Span(*child))
            continue;
        child->elapsed = local;
        child->Goto(std::min(local, Span(*child)));
        if (killed)
            return;
    }
    if (!forward)
        return;
    for (size_t i = 0; i < callbacks_.size(); ++i) {
        if (callbacks_[i].fired || callbacks_[i].at > pos)
            continue;
        // Marked before the call, so a nested update cannot fire it twice.
        callbacks_[i].fired = true;
        auto fn = callbacks_[i].fn;
        CallGame(target(), "AppendCallback", fn);
        if (killed)
            return;
    }
}

// Rewinds the last added child first, so when several move one value the earliest added writes
// last and its start value remains.
void SequenceCore::OnLoopStart() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        it->tween->Rewind();
    for (auto& c : callbacks_)
        c.fired = false;
}

} // namespace engine::detail
