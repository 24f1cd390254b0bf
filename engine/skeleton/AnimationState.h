#pragma once

#include "engine/core/Event.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::skeletal {

// Tracks of animations over one skeleton. Update advances them and notes what they cross (starts,
// events, completions, ends); Apply poses the skeleton; DrainEvents delivers the notes in time
// order. Set, Add and Clear deliver their own notes at once. Handlers may set animations, clear
// tracks or destroy the owner: an entry's events stop the moment it is replaced, and delivery
// stops as soon as the guard says the owner is gone.
class AnimationState final {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces what plays on the track (queued entries too). Null, with an error line, for a name
    // the data lacks.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    std::shared_ptr<TrackEntry> SetAnimation(int track, const SkeletalAnimation& animation, bool loop);
    // Queues after the last entry of the track. delay <= 0: that many seconds before the previous
    // entry's end (its first loop when looping).
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTracks();
    void ClearTrack(int track);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    float timeScale = 1.f;

    void Update(float delta);
    void Apply(Skeleton& skeleton) const;
    // Delivers the pending notes; false when a handler destroyed this state (touch nothing then).
    bool DrainEvents();
    // Asked before each note: false stops delivery and drops the rest (the owner was killed).
    void SetDeliveryGuard(std::function<bool()> guard) { guard_ = std::move(guard); }

    Event<TrackEntry&> start, interrupt, end, complete;
    Event<TrackEntry&, const AnimationEvent&> event;

private:
    enum class NoteKind { Start, Interrupt, End, Complete, Event };
    struct Note {
        NoteKind kind;
        std::shared_ptr<TrackEntry> entry;
        const AnimationEvent* event;
        double at; // real seconds into the frame when it happened
        unsigned silenced;
    };

    std::shared_ptr<TrackEntry> Make(int track, const SkeletalAnimation& animation, bool loop);
    // `interrupt`: the previous entry is cut short from outside its course (its notes are dropped).
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    // Notes what the entry crosses between two track times; `frameStart` is the real time into the
    // frame at `from`, `scale` the entry's speed.
    void Advance(const std::shared_ptr<TrackEntry>& entry, double from, double to, double frameStart,
                 double scale);
    void UpdateTrack(size_t track, double realDelta);
    void Note_(NoteKind kind, const std::shared_ptr<TrackEntry>& entry, const AnimationEvent* ev = nullptr,
               double at = 0.0);
    bool Deliver(const Note& n);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::deque<Note> notes_;
    bool draining_ = false;
    std::function<bool()> guard_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace engine::skeletal
