#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WrapMode { Once, Loop };

struct AnimationClip {
    std::string name;
    float length = 0.f;
    WrapMode wrapMode = WrapMode::Once;
};

// The playing state of one clip of an Animation.
struct AnimationClipState {
    std::string name;
    AnimationClip clip;
    float time = 0.f;
    float speed = 1.f;
    bool enabled = false;
    float length() const { return clip.length; }
    float normalizedTime() const { return clip.length > 0.f ? time / clip.length : 1.f; }
};

// Named clips played one at a time on scaled time: a clip that does not loop stops at its end.
class Animation : public Behaviour {
public:
    void AddClip(AnimationClip clip, std::string name);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of a clip by name, or null.
    AnimationClipState* operator[](std::string_view name);
    const std::string& clip() const { return defaultClip_; }
    void SetClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool v) { playAutomatically_ = v; }

    // Plays the clip from its start, stopping the others; false for an unknown name.
    bool Play(std::string_view name);
    bool Play() { return Play(defaultClip_); }
    void Stop(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    void Start() override;
    void Update() override;
    std::string DumpInfo() const override;

private:
    AnimationClipState* Find(std::string_view name);
    const AnimationClipState* Find(std::string_view name) const;

    std::vector<AnimationClipState> states_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
};

} // namespace engine
