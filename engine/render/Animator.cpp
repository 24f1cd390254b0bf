/*
 * Runs one named state at a time and writes its scale and alpha blend to the object. Play picks
 * the state and sets the clock; Update advances that clock and calls Apply, which turns it into a
 * 0 to 1 share. The current state is held by name and looked up on each use, so states can be
 * added or replaced without leaving a dangling pointer.
 */
#include "engine/render/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"

#include <cmath>
#include <cstdio>

namespace engine {

void Animator::AddState(State state) {
    for (State& s : states_)
        if (s.name == state.name) {
            // Replacing the current state keeps the clock, so the next Apply blends the new values
            // at the old time.
            s = std::move(state);
            return;
        }
    states_.push_back(std::move(state));
}

const Animator::State* Animator::Find(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

bool Animator::HasState(std::string_view name) const {
    return Find(name) != nullptr;
}

void Animator::Play(std::string_view name, int, float normalizedTime) {
    const State* s = Find(name);
    if (!s) {
        Debug::LogWarning("Animator on " + gameObject().name() + " has no state " + std::string(name));
        return;
    }
    current_ = s->name;
    // The start is given as a share: 0.25 of a 2 second state sets the clock to 0.5.
    time_ = normalizedTime * s->length;
    // Applied at once, so the object takes the starting pose without waiting for the next Update.
    Apply();
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    const State* s = Find(current_);
    if (!s)
        return {};
    // Not wrapped or clamped: 5 seconds into a 2 second state reads 2.5. A state without length
    // reads 1, as finished.
    return {s->name, s->length, s->length > 0.f ? time_ / s->length : 1.f, s->loop};
}

std::vector<AnimationClipInfo> Animator::GetCurrentAnimatorClipInfo(int) const {
    const State* s = Find(current_);
    if (!s)
        return {};
    return {{s->name, s->length}};
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Apply() {
    const State* s = Find(current_);
    if (!s)
        return;
    float t = s->length > 0.f ? time_ / s->length : 1.f;
    // A looping state keeps the fraction, so 2.5 becomes 0.5; any other holds its end once past 1.
    // With zero length t starts as 1, which a loop turns into 0 and so shows its first pose.
    t = s->loop ? t - std::floor(t) : Mathf::Clamp01(t);
    // Both ends must be set for a blend to happen; a state with only one leaves the scale alone.
    if (s->scaleFrom && s->scaleTo)
        transform().SetLocalScale(Vector3::LerpUnclamped(*s->scaleFrom, *s->scaleTo, t));
    if (s->alphaFrom && s->alphaTo)
        if (auto* group = GetComponent<CanvasGroup>())
            group->SetAlpha(Mathf::Lerp(*s->alphaFrom, *s->alphaTo, t));
}

void Animator::Update() {
    if (current_.empty())
        return;
    float dt = updateMode_ == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // The clock runs on after a non-looping state ends, and Apply rewrites the end pose each
    // frame, overriding a scale or alpha set elsewhere.
    time_ += dt * speed_;
    Apply();
}

std::string Animator::DumpInfo() const {
    if (current_.empty())
        return {};
    char buf[96];
    // A long state name is cut to fit the buffer.
    std::snprintf(buf, sizeof buf, "state=%s t=%.2f", current_.c_str(),
                  GetCurrentAnimatorStateInfo(0).normalizedTime);
    return buf;
}

} // namespace engine
