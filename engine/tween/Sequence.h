#pragma once

#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

// Tweens placed on one timeline. A tween put in a sequence is driven by it from then on (its own
// delay and loops stay part of it); the sequence has the settings and callbacks of any tween, but
// its own timeline runs linearly (the children keep their eases).
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything placed so far.
    Sequence& Append(Tween tween);
    // At the same time as the tween appended or inserted last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
};

} // namespace engine
