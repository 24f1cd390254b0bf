#pragma once

#include "engine/core/Event.h"
#include "engine/skeleton/SkeletalAnimation.h"
#include "engine/skeleton/SkeletonData.h"

#include <limits>
#include <memory>

namespace engine::skeletal {

// One animation playing (or queued) on a track of an animation state. Callers keep the shared
// pointer as long as they like; once the entry is replaced or cleared it simply stops changing.
class TrackEntry final {
public:
    TrackEntry(std::shared_ptr<const SkeletonData> data, const SkeletalAnimation& animation, int track,
               bool looping)
        : loop(looping), data_(std::move(data)), animation_(&animation), track_(track) {}
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const SkeletalAnimation& animation() const { return *animation_; }
    int trackIndex() const { return track_; }

    bool loop;
    // Speed of this entry, on top of the state's and the component's.
    float timeScale = 1.f;
    // Track time at which the entry ends by itself and leaves its track.
    float trackEnd = std::numeric_limits<float>::infinity();
    // For a queued entry: the previous entry's track time at which this one starts.
    float delay = 0.f;
    // Blend time from the entry it replaced.
    float mixDuration = 0.f;

    // Seconds played so far at this entry's speed.
    float trackTime() const { return static_cast<float>(trackTime_); }
    // Where in the clip the pose is: wrapped when looping, held at the end otherwise.
    float animationTime() const;
    float mixTime() const { return static_cast<float>(mixTime_); }
    // True while the entry is the one playing on its track.
    bool isCurrent() const { return current_; }
    bool isComplete() const { return trackTime_ >= animation_->duration; }

    Event<TrackEntry&> onStart, onInterrupt, onEnd, onComplete;
    Event<TrackEntry&, const AnimationEvent&> onEvent;

private:
    friend class AnimationState;
    std::shared_ptr<const SkeletonData> data_; // keeps the animation alive
    const SkeletalAnimation* animation_;
    int track_;
    double trackTime_ = 0.0; // double, so loop ends are crossed exactly once
    double mixTime_ = 0.0;
    bool current_ = false;
    bool started_ = false; // its delay has passed
    // Counts replacements and clears from outside the entry's own course; what it noted before
    // one is never delivered.
    unsigned silenced_ = 0;
    std::shared_ptr<TrackEntry> next_;
    std::shared_ptr<TrackEntry> mixingFrom_;
};

} // namespace engine::skeletal
