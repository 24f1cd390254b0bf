/*
 * Implements the tween handle: factories that wrap a getter and setter in a Tweener, setters for
 * its settings, and controls. New cores pass through Start, which registers them with TweenRunner,
 * and the runner also serves the calls that work by target or on everything. Handles share one
 * core, so a change through one copy shows in all. Setters do nothing on an empty or killed handle
 * but still return it for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Add gets the core first, because the handle then takes over this reference by move.
Tween Tween::Start(std::shared_ptr<detail::TweenCore> core) {
    detail::TweenRunner::Add(core);
    return Tween(std::move(core));
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Start(
        std::make_shared<detail::Tweener<float>>(std::move(getter), std::move(setter), end, duration));
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                float duration) {
    return Start(
        std::make_shared<detail::Tweener<Vector2>>(std::move(getter), std::move(setter), end, duration));
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                float duration) {
    return Start(
        std::make_shared<detail::Tweener<Vector3>>(std::move(getter), std::move(setter), end, duration));
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Start(
        std::make_shared<detail::Tweener<Color>>(std::move(getter), std::move(setter), end, duration));
}

// The getter and setter share one heap float, which lives as long as the tween does. It holds
// `from` until the first step, so that is the start value the tween reads. An empty onValue is
// allowed.
Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    auto value = std::make_shared<float>(from);
    return To([value] { return *value; },
              [value, onValue = std::move(onValue)](float v) {
                  *value = v;
                  if (onValue)
                      onValue(v);
              },
              to, duration);
}

int Tween::KillTarget(const Object& target, bool complete) {
    return detail::TweenRunner::KillTarget(target, complete);
}

int Tween::CompleteTarget(const Object& target) {
    return detail::TweenRunner::KillTarget(target, true);
}

bool Tween::IsTweening(const Object& target) {
    return detail::TweenRunner::IsTweening(target);
}

void Tween::KillAll(bool complete) {
    detail::TweenRunner::KillAll(complete);
}

int Tween::ActiveCount() {
    return detail::TweenRunner::ActiveCount();
}

// Overshoot and period keep the values of an earlier three-argument call.
Tween& Tween::SetEase(Ease ease) {
    if (IsActive())
        core_->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (IsActive()) {
        core_->ease = ease;
        core_->overshoot = overshoot;
        core_->period = period;
    }
    return *this;
}

// Ignored once started, since Goto subtracts the delay from the time and a change would make the
// tween jump. Set it before placing the tween in a sequence, which measures the child's span when
// it is placed. Negative values become 0.
Tween& Tween::SetDelay(float seconds) {
    if (IsActive() && !core_->started)
        core_->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (IsActive() && !core_->started) {
        // Any negative count becomes -1 and 0 becomes 1, so Goto can take loops - 1 as the index
        // of the last loop.
        core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        core_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (IsActive())
        core_->unscaled = unscaledTime;
    return *this;
}

// A tween has one target, so this replaces the one it was bound to when made.
Tween& Tween::SetTarget(const Object& target) {
    if (IsActive())
        core_->Bind(target);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (IsActive())
        core_->autoKill = autoKill;
    return *this;
}

// Goto fires this when the delay is first passed. Rewind leaves `started` set, so later loops of a
// parent sequence do not fire it again.
Tween& Tween::OnStart(std::function<void()> fn) {
    if (IsActive())
        core_->onStart = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (IsActive())
        core_->onUpdate = std::move(fn);
    return *this;
}

// Unlike OnStart, this can fire again in a sequence that loops, because Rewind clears `completed`.
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (IsActive())
        core_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
    if (IsActive())
        core_->onKill = std::move(fn);
    return *this;
}

// A child of a sequence is left alone: its time comes from the sequence, which has to be completed
// or killed instead.
void Tween::Complete() {
    if (IsActive() && !core_->inSequence)
        detail::TweenRunner::CompleteAndKill(*core_);
}

void Tween::Kill(bool complete) {
    if (!IsActive() || core_->inSequence)
        return;
    if (complete)
        detail::TweenRunner::CompleteAndKill(*core_);
    else
        core_->Kill();
}

void Tween::Pause() {
    if (IsActive())
        core_->paused = true;
}

void Tween::Play() {
    if (IsActive())
        core_->paused = false;
}

// Also answers for a killed tween, as only an empty handle gives 0. A delay of 1 s with three
// loops of 2 s gives 7, or 2 without loops; endless loops give infinity.
float Tween::Duration(bool includeLoops) const {
    if (!core_)
        return 0.f;
    return includeLoops ? static_cast<float>(core_->FullDuration()) : core_->duration;
}

} // namespace engine
