/*
 * Turns a time on the timeline into a loop number and a position in that loop, then has the
 * subclass apply it. Goto does the delay, the start, the crossed loops and the callbacks in that
 * order. Callbacks may kill the tween, so `killed` is checked again after the steps that can run
 * them.
 */
#include "engine/tween/TweenCore.h"

#include "engine/core/GameCall.h"
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
// Bounds the loops replayed when one update crosses many of them.
constexpr int kMaxLoopsPerStep = 1000;
} // namespace

void TweenCore::Bind(const Object& target) {
    target_.Reset(const_cast<Object*>(&target));
    // Stays true after the target is gone, which lets TargetLost tell a lost target from one never
    // set.
    bound_ = true;
}

double TweenCore::FullDuration() const {
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * loops;
}

// Odd yoyo loops mirror the position: with a duration of 2, 0.5 s into loop 1 applies 1.5.
void TweenCore::ApplyLoop(int loop, double pos) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        ApplyAt(duration - pos, false);
    else
        ApplyAt(pos, true);
}

void TweenCore::Goto(double t) {
    if (killed)
        return;
    if (t < delay) {
        if (started)
            Rewind();
        return;
    }
    if (!started) {
        started = true;
        Startup();
        if (onStart)
            onStart();
        if (killed)
            return;
    }
    const double local = t - delay;
    const double d = duration;
    int loop;
    double pos;
    bool finished;
    // Without a length there is nothing to divide by, so a finite tween goes straight to its last
    // loop and finishes.
    if (d <= 0.0) {
        finished = loops >= 0;
        loop = loops > 0 ? loops - 1 : 0;
        pos = 0.0;
    } else if (loops >= 0 && local >= d * loops) {
        // The end belongs to the last loop: with three loops of 2 s, local 6 gives loop 2 at 2,
        // not loop 3 at 0. Local 3.5 gives loop 1 at 1.5.
        finished = true;
        loop = loops - 1;
        pos = d;
    } else {
        finished = false;
        loop = static_cast<int>(std::floor(local / d));
        pos = local - d * loop;
    }
    // -1 means no loop has been applied since creation or the last Rewind; a lower loop means time
    // ran backwards.
    if (lastLoop_ < 0 || loop < lastLoop_) {
        OnLoopStart();
    } else if (loop > lastLoop_) {
        // Finish the loops crossed since the last update, so sequences fire what lies in them.
        ApplyLoop(lastLoop_, d);
        int skipped = 0;
        for (int k = lastLoop_ + 1; k < loop && skipped < kMaxLoopsPerStep; ++k, ++skipped) {
            OnLoopStart();
            ApplyLoop(k, d);
        }
        OnLoopStart();
    }
    lastLoop_ = loop;
    if (killed)
        return;
    ApplyLoop(loop, d <= 0.0 ? 0.0 : pos);
    if (killed)
        return;
    if (onUpdate)
        CallGame(target(), "OnUpdate", [this] { onUpdate(); });
    if (finished && !completed && !killed) {
        completed = true;
        if (onComplete)
            CallGame(target(), "OnComplete", [this] { onComplete(); });
    }
}

// `started` stays set, so the captured start value is kept for the next run.
void TweenCore::Rewind() {
    if (!started)
        return;
    lastLoop_ = -1;
    completed = false;
    OnLoopStart();
    ApplyAt(0.0, false);
}

void TweenCore::Kill() {
    if (killed)
        return;
    // Set before the callback, so a Kill from inside onKill returns at once.
    killed = true;
    if (onKill) {
        auto fn = std::move(onKill);
        fn();
    }
}

} // namespace engine::detail
