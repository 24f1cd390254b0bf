/*
 * Forwards calls on a handle to its SequenceCore, which holds the timeline and places things on it
 * in seconds. An empty or killed sequence ignores the call and still returns itself, so a chain
 * needs no checks. Appending reads the timeline's current end, so the order of calls sets the
 * order of play.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

// The downcast holds because only Create builds a non-empty Sequence, always around a
// SequenceCore.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return core && !core->killed ? static_cast<detail::SequenceCore*>(core.get()) : nullptr;
}

} // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    core->ease = Ease::Linear;
    Tween::Start(core);
    return Sequence(core);
}

Sequence& Sequence::Append(Tween tween) {
    if (auto* s = AsSequence(core_))
        s->Place(tween.core_, s->duration);
    return *this;
}

// After appending tweens of 1 s and 2 s, lastStart is 1, so the joined tween starts at 1 too.
// Intervals and callbacks do not move lastStart.
Sequence& Sequence::Join(Tween tween) {
    if (auto* s = AsSequence(core_))
        s->Place(tween.core_, s->lastStart());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (auto* s = AsSequence(core_))
        s->Place(tween.core_, atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(core_))
        s->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = AsSequence(core_))
        s->PlaceCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto* s = AsSequence(core_))
        s->PlaceCallback(atSeconds, std::move(fn));
    return *this;
}

} // namespace engine
