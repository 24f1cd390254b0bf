#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

enum class LoopType {
    Restart, // each loop starts again from the start value
    Yoyo,    // every second loop runs backwards
};

namespace detail {

// The timeline of one tween or sequence. The tween runner owns the top-level ones; a sequence owns
// its children. Everything is driven through Goto(elapsed), so a sequence can place its children.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0.f;
    float duration = 0.f; // one loop
    int loops = 1;        // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = EaseCurve::kDefaultOvershoot;
    float period = EaseCurve::kDefaultPeriod;
    bool unscaled = false;
    bool autoKill = true;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    double elapsed = 0.0;
    int64_t createdFrame = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool inSequence = false;

    void Bind(const Object& target);
    bool IsBoundTo(const Object& target) const { return bound_ && target_.get() == &target; }
    bool IsBound() const { return bound_; }
    // A tween bound to an object never touches it again once the object is gone.
    bool TargetLost() const { return bound_ && !target_; }
    const Object* target() const { return target_.get(); }

    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    // Puts the timeline at `t` seconds from its creation, firing what it crosses.
    void Goto(double t);
    // Back to before the start, for a sequence that starts its loop again.
    void Rewind();
    void Kill();

protected:
    // Captures the start value the first time the timeline passes its delay.
    virtual void Startup() {}
    // Applies the state at `pos` seconds into one loop; `forward` is false on a yoyo's way back.
    virtual void ApplyAt(double pos, bool forward) = 0;
    virtual void OnLoopStart() {}

private:
    void ApplyLoop(int loop, double pos);

    Ref<Object> target_;
    bool bound_ = false;
    int lastLoop_ = -1;
};

} // namespace detail
} // namespace engine
