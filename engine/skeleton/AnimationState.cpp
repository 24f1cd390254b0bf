/*
 * Plays animations on numbered tracks, fades between them and reports what happened. Update moves
 * each track forward and appends notes to a queue without calling a handler; DrainEvents later
 * takes the notes off one by one and invokes the entry's handlers, then the state's. Apply reads
 * the track times and poses the skeleton. Each track holds its current entry, which links to the
 * queued one through next_ and to the one fading out through mixingFrom_. Handlers can call back
 * into the state, so the delivery code must allow for changed tracks and for its own destruction.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace engine::skeletal {
namespace {

// Bounds the loops and queued entries one update walks through.
constexpr int kMaxCycles = 10000;
constexpr int kMaxSwitches = 64;

struct BonePose {
    float x, y, rotation, scaleX, scaleY;
};

std::vector<BonePose> Snapshot(const Skeleton& skeleton) {
    std::vector<BonePose> out;
    out.reserve(skeleton.bones().size());
    for (const auto& b : skeleton.bones())
        out.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY});
    return out;
}

// Needs a pose taken from the same skeleton, since bones are matched by index. Nothing but the
// bones is put back.
void Restore(Skeleton& skeleton, const std::vector<BonePose>& pose) {
    auto& bones = skeleton.bones();
    for (size_t i = 0; i < bones.size(); ++i) {
        bones[i].x = pose[i].x;
        bones[i].y = pose[i].y;
        bones[i].rotation = pose[i].rotation;
        bones[i].scaleX = pose[i].scaleX;
        bones[i].scaleY = pose[i].scaleY;
    }
}

} // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

// Grows the track list so that callers can index it right away. They must reject a negative track
// first, and take references into tracks_ only afterwards, because the resize may move it.
std::shared_ptr<TrackEntry> AnimationState::Make(int track, const SkeletalAnimation& animation, bool loop) {
    if (track >= static_cast<int>(tracks_.size()))
        tracks_.resize(static_cast<size_t>(track) + 1);
    return std::make_shared<TrackEntry>(data_, animation, track, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletalAnimation* a = data_->FindAnimation(name);
    if (!a) {
        Debug::LogError("Skeleton " + data_->name + " has no animation " + std::string(name));
        return nullptr;
    }
    return SetAnimation(track, *a, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const SkeletalAnimation& animation,
                                                         bool loop) {
    if (track < 0)
        return nullptr;
    auto entry = Make(track, animation, loop);
    if (auto& current = tracks_[track]) {
        // Cuts off the queued entries, so none of them follows the entry being replaced.
        current->next_ = nullptr;
        entry->mixDuration = data_->GetMix(&current->animation(), &animation);
    }
    entry->started_ = true;
    SetCurrent(track, entry, true);
    // A handler may destroy this state here, so only the local entry is used afterwards.
    DrainEvents();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delay) {
    const SkeletalAnimation* a = data_->FindAnimation(name);
    if (!a) {
        Debug::LogError("Skeleton " + data_->name + " has no animation " + std::string(name));
        return nullptr;
    }
    if (track < 0)
        return nullptr;
    auto entry = Make(track, *a, loop);
    std::shared_ptr<TrackEntry> last = tracks_[track];
    if (!last) {
        // With nothing playing before it, the entry counts the delay down itself in UpdateTrack.
        entry->delay = std::max(0.f, delay);
        entry->started_ = entry->delay <= 0.f;
        SetCurrent(track, entry, false);
        DrainEvents();
        return entry;
    }
    while (last->next_)
        last = last->next_;
    // Stored as a time on the previous entry's track. With a 2 second clip, a delay of -0.5 gives
    // 1.5, and -3 is held at 0.
    entry->delay = delay > 0.f ? delay : std::max(0.f, last->animation().duration + delay);
    entry->mixDuration = data_->GetMix(&last->animation(), a);
    last->next_ = entry;
    return entry;
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt) {
    std::shared_ptr<TrackEntry> previous = tracks_[track];
    tracks_[track] = entry;
    entry->current_ = true;
    if (previous) {
        previous->current_ = false;
        // Notes already queued for the previous entry carry the old count, so Deliver skips its
        // events and completions. A switch to a queued entry passes false and keeps what was
        // crossed just before it.
        if (interrupt)
            ++previous->silenced_;
        Note_(NoteKind::Interrupt, previous);
        // Ending the older fade keeps at most two entries in a blend, however quickly animations
        // are replaced.
        if (previous->mixingFrom_) {
            EndEntry(previous->mixingFrom_);
            previous->mixingFrom_ = nullptr;
        }
        // With a mix, the previous entry keeps running and its End note waits until the fade is
        // over or cut off; without one it ends now.
        if (entry->mixDuration > 0.f) {
            entry->mixingFrom_ = previous;
            entry->mixTime_ = 0.0;
        } else {
            EndEntry(previous);
        }
    }
    Note_(NoteKind::Start, entry);
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    entry->current_ = false;
    entry->next_ = nullptr;
    Note_(NoteKind::End, entry);
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i)
        ClearTrack(static_cast<int>(i));
    tracks_.clear();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track])
        return;
    // The slot is emptied before the handlers run, so a handler that asks for the current entry
    // gets null.
    std::shared_ptr<TrackEntry> entry = std::move(tracks_[track]);
    ++entry->silenced_;
    if (entry->mixingFrom_) {
        EndEntry(entry->mixingFrom_);
        entry->mixingFrom_ = nullptr;
    }
    EndEntry(entry);
    DrainEvents();
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size()))
        return nullptr;
    return tracks_[track];
}

void AnimationState::Note_(NoteKind kind, const std::shared_ptr<TrackEntry>& entry, const AnimationEvent* ev,
                           double at) {
    notes_.push_back({kind, entry, ev, at, entry->silenced_});
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double from, double to,
                             double frameStart, double scale) {
    // An empty step crosses nothing, and the speed is a divisor below.
    if (to <= from || scale <= 0.0)
        return;
    const SkeletalAnimation& a = entry->animation();
    const double d = a.duration;
    // Turns a track time into real seconds within the frame: at speed 2, one second of track past
    // `from` is half a second later.
    auto when = [&](double trackTime) {
        return frameStart + (trackTime - from) / scale;
    };
    if (d <= 0.0) {
        // A clip with no length plays its moment once.
        if (from > 0.0)
            return;
        for (const auto& ev : a.events)
            Note_(NoteKind::Event, entry, &ev, frameStart);
        Note_(NoteKind::Complete, entry, nullptr, frameStart);
        return;
    }
    int cycle = entry->loop ? static_cast<int>(std::floor(from / d)) : 0;
    // Walks the loops the step touches. For a 1 second looping clip going from 0.9 to 2.1, that is
    // 0.9 to 1, all of the second loop with its completion, and the first 0.1 of the third.
    for (int n = 0; n < kMaxCycles; ++n, ++cycle) {
        const double cs = cycle * d, ce = cs + d;
        if (from >= ce)
            break; // a one-shot clip past its end holds its pose and crosses nothing
        const double lo = std::max(from, cs) - cs, hi = std::min(to, ce) - cs;
        const bool completes = to >= ce;
        for (const auto& ev : a.events) {
            // An event placed after the clip's end is pulled back to the end, so it fires with the
            // completion.
            const double t = std::min<double>(ev.time, d);
            // The step includes its start but not its end, so an event on the border between two
            // updates fires once, in the later one. The clip's end is the exception: it belongs to
            // the step that completes the loop.
            if (t >= lo && (t < hi || (completes && t <= hi)))
                Note_(NoteKind::Event, entry, &ev, when(cs + t));
        }
        if (completes)
            Note_(NoteKind::Complete, entry, nullptr, when(ce));
        if (!entry->loop || to <= ce)
            break;
    }
}

void AnimationState::UpdateTrack(size_t track, double realDelta) {
    std::shared_ptr<TrackEntry> e = tracks_[track];
    if (!e)
        return;
    // The entry fading out moves on without Advance, so it notes no events or completions. This
    // runs before the switches below, so a fade that begins in this update first progresses in the
    // next one.
    if (auto from = e->mixingFrom_) {
        from->trackTime_ += realDelta * std::max(0.f, from->timeScale);
        e->mixTime_ += realDelta * std::max(0.f, e->timeScale);
        if (e->mixTime_ >= e->mixDuration) {
            EndEntry(from);
            e->mixingFrom_ = nullptr;
        }
    }
    double remaining = realDelta;
    double used = 0.0;
    // One update can pass through several queued entries; `remaining` is the real time still to
    // play and `used` the real time already spent.
    for (int n = 0; n < kMaxSwitches && e; ++n) {
        const double scale = std::max(0.f, e->timeScale);
        if (!e->started_) {
            // The delay runs at the entry's own speed: at speed 2, a step of 0.1 takes a delay of
            // 0.5 down to 0.3. At speed 0 the entry keeps waiting.
            if (scale <= 0.0 || remaining * scale < e->delay) {
                e->delay -= static_cast<float>(remaining * scale);
                return;
            }
            double need = e->delay / scale;
            remaining -= need;
            used += need;
            e->delay = 0.f;
            e->started_ = true;
        }
        std::shared_ptr<TrackEntry> next = e->next_;
        const double t0 = e->trackTime_;
        const double t1 = t0 + remaining * scale;
        if (next && t1 >= next->delay) {
            // If the entry was queued after its moment had passed, the switch happens at t0 and
            // uses no time. Otherwise, at speed 1 with t0 0.9, 0.3 remaining and a delay of 1, the
            // old entry plays 0.1 and the next gets 0.2.
            const double at = std::max<double>(t0, next->delay);
            Advance(e, t0, at, used, scale);
            e->trackTime_ = at;
            const double spent = scale > 0.0 ? (at - t0) / scale : 0.0;
            used += spent;
            remaining -= spent;
            e->next_ = nullptr;
            next->started_ = true;
            // The delay was measured on the previous entry's track and is now used up.
            next->delay = 0.f;
            const size_t before = notes_.size();
            SetCurrent(static_cast<int>(track), next, false);
            // SetCurrent notes carry time 0; stamping them with the moment of the switch sorts
            // them behind what the old entry crossed earlier.
            for (size_t i = before; i < notes_.size(); ++i)
                notes_[i].at = used;
            e = next;
            continue;
        }
        Advance(e, t0, t1, used, scale);
        e->trackTime_ = t1;
        if (t1 >= e->trackEnd) {
            const size_t before = notes_.size();
            if (e->mixingFrom_) {
                EndEntry(e->mixingFrom_);
                e->mixingFrom_ = nullptr;
            }
            EndEntry(e);
            // The empty slot is skipped by later updates and by Apply. The local pointer keeps the
            // entry alive for the times below.
            tracks_[track] = nullptr;
            for (size_t i = before; i < notes_.size(); ++i)
                notes_[i].at = used + (e->trackEnd - t0) / scale;
        }
        return;
    }
}

void AnimationState::Update(float delta) {
    const double realDelta = static_cast<double>(delta) * std::max(0.f, timeScale);
    const size_t first = notes_.size();
    for (size_t i = 0; i < tracks_.size(); ++i)
        UpdateTrack(i, realDelta);
    // Tracks are advanced one after another, so their notes are interleaved by time here. The sort
    // is stable to keep the noted order at equal times, such as End before Start, and leaves notes
    // from before this update in front.
    std::stable_sort(notes_.begin() + static_cast<std::ptrdiff_t>(first), notes_.end(),
                     [](const Note& a, const Note& b) { return a.at < b.at; });
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Each call starts from the setup pose, so nothing carries over from the last frame; higher
    // tracks are then applied over lower ones.
    skeleton.SetBonesToSetupPose();
    for (const auto& e : tracks_) {
        if (!e || !e->started_)
            continue;
        const auto& from = e->mixingFrom_;
        if (!from) {
            e->animation().Apply(skeleton, e->animationTime());
            continue;
        }
        // Both poses over what the lower tracks left, blended bone by bone; the attachments are
        // those of the clip that weighs more.
        const float alpha = e->mixDuration > 0.f ? std::min(1.f, e->mixTime() / e->mixDuration) : 1.f;
        const TrackEntry& weaker = alpha >= 0.5f ? *from : *e;
        const TrackEntry& stronger = alpha >= 0.5f ? *e : *from;
        const std::vector<BonePose> base = Snapshot(skeleton);
        weaker.animation().Apply(skeleton, weaker.animationTime());
        const std::vector<BonePose> first = Snapshot(skeleton);
        // Without this the stronger clip would be laid over the weaker one, and a bone it does not
        // set would keep the weaker clip's value.
        Restore(skeleton, base);
        stronger.animation().Apply(skeleton, stronger.animationTime());
        // At a quarter of the mix the old clip is the stronger one with 0.75; at three quarters
        // the new clip is, again with 0.75.
        const float w = alpha >= 0.5f ? alpha : 1.f - alpha; // weight of the stronger pose
        auto& bones = skeleton.bones();
        for (size_t i = 0; i < bones.size(); ++i) {
            Bone& b = bones[i];
            const BonePose& f = first[i];
            // Moves from the weaker pose towards the stronger: 10 and 20 at weight 0.75 give 17.5.
            b.x = f.x + (b.x - f.x) * w;
            b.y = f.y + (b.y - f.y) * w;
            b.rotation = f.rotation + (b.rotation - f.rotation) * w;
            b.scaleX = f.scaleX + (b.scaleX - f.scaleX) * w;
            b.scaleY = f.scaleY + (b.scaleY - f.scaleY) * w;
        }
    }
}

bool AnimationState::Deliver(const Note& n) {
    TrackEntry& e = *n.entry;
    // A replaced or cleared clip says nothing more.
    if ((n.kind == NoteKind::Event || n.kind == NoteKind::Complete) && e.silenced_ != n.silenced)
        return true;
    // Expires when a handler destroys this state, which is checked before a member is touched
    // again. The note itself is a local of DrainEvents and outlives that.
    std::weak_ptr<int> alive = life_;
    switch (n.kind) {
    case NoteKind::Start:
        e.onStart.Invoke(e);
        if (!alive.expired())
            start.Invoke(e);
        break;
    case NoteKind::Interrupt:
        e.onInterrupt.Invoke(e);
        if (!alive.expired())
            interrupt.Invoke(e);
        break;
    case NoteKind::End:
        e.onEnd.Invoke(e);
        if (!alive.expired())
            end.Invoke(e);
        break;
    case NoteKind::Complete:
        e.onComplete.Invoke(e);
        if (!alive.expired())
            complete.Invoke(e);
        break;
    case NoteKind::Event:
        e.onEvent.Invoke(e, *n.event);
        if (!alive.expired())
            event.Invoke(e, *n.event);
        break;
    }
    return !alive.expired();
}

bool AnimationState::DrainEvents() {
    // A call from inside a handler returns at once; its notes are at the back of the queue and the
    // outer loop delivers them.
    if (draining_)
        return true;
    draining_ = true;
    while (!notes_.empty()) {
        if (guard_ && !guard_()) {
            notes_.clear();
            break;
        }
        // Taken off the queue before delivery, because handlers may append to it or destroy it.
        Note n = std::move(notes_.front());
        notes_.pop_front();
        // draining_ is left alone here, as it is gone together with the state.
        if (!Deliver(n))
            return false;
    }
    draining_ = false;
    return true;
}

} // namespace engine::skeletal
