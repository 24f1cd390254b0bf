/*
 * Keeps a list of named clip states and moves the enabled ones forward each frame. Play looks a
 * name up, disables every state and then enables and rewinds the chosen one; Update adds scaled
 * time and switches off a Once clip that reaches its length. No clock is kept outside the states,
 * so the playing queries simply read their enabled flags.
 */
#include "engine/render/Animation.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

AnimationClipState* Animation::Find(std::string_view name) {
    for (AnimationClipState& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

const AnimationClipState* Animation::Find(std::string_view name) const {
    for (const AnimationClipState& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

void Animation::AddClip(AnimationClip clip, std::string name) {
    if (AnimationClipState* s = Find(name)) {
        // Only the clip data is replaced: time, speed and enabled stay, so a clip swapped while
        // playing goes on from the same time.
        s->clip = std::move(clip);
        return;
    }
    AnimationClipState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    // Growing the vector can move the states, so pointers got from operator[] must not be held
    // across AddClip.
    states_.push_back(std::move(s));
    // The first clip added becomes the default. Its name is read back from the stored state
    // because both name and s have been moved from by now.
    if (defaultClip_.empty())
        defaultClip_ = states_.back().name;
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const AnimationClipState& s) { return s.name == name; });
}

AnimationClipState* Animation::operator[](std::string_view name) {
    return Find(name);
}

bool Animation::Play(std::string_view name) {
    AnimationClipState* target = Find(name);
    // Tested before anything is disabled, so an unknown name leaves the running clip untouched.
    if (!target)
        return false;
    for (AnimationClipState& s : states_)
        s.enabled = false;
    target->enabled = true;
    target->time = 0.f;
    return true;
}

void Animation::Stop(std::string_view name) {
    if (AnimationClipState* s = Find(name)) {
        s->enabled = false;
        s->time = 0.f;
    }
}

void Animation::Stop() {
    for (AnimationClipState& s : states_) {
        s.enabled = false;
        s.time = 0.f;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationClipState* s = Find(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationClipState& s) { return s.enabled; });
}

void Animation::Start() {
    // A clip started by hand before Start keeps playing instead of being replaced by the default.
    if (playAutomatically_ && !defaultClip_.empty() && !isPlaying())
        Play(defaultClip_);
}

void Animation::Update() {
    for (AnimationClipState& s : states_) {
        if (!s.enabled)
            continue;
        s.time += Time::deltaTime * s.speed;
        // With length 0.5, speed 2 and frames of 0.1, time runs 0.2, 0.4, 0.6 and the clip stops
        // there, back at 0. A Loop clip's time is not wrapped, so its normalizedTime grows past 1.
        if (s.clip.wrapMode == WrapMode::Once && s.time >= s.clip.length) {
            s.enabled = false;
            s.time = 0.f;
        }
    }
}

std::string Animation::DumpInfo() const {
    for (const AnimationClipState& s : states_)
        if (s.enabled)
            return "playing=" + s.name;
    return {};
}

} // namespace engine
