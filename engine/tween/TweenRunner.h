#pragma once

#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace engine {

class GameObject;

namespace detail {

// Advances every top-level tween once a frame, after Update and the routines. Scaled tweens follow
// Time::deltaTime, unscaled ones Time::unscaledDeltaTime.
class TweenRunner final {
public:
    static void Add(std::shared_ptr<TweenCore> tween);
    // Takes a tween out of the frame loop (it now belongs to a sequence).
    static void Adopt(const TweenCore& tween);
    static void Update();

    // Kills (or completes, then kills) every top-level tween bound to `target`; returns how many.
    static int KillTarget(const Object& target, bool complete);
    // Tweens bound to the object itself, to one of its components or to anything below it.
    static int KillObjectTree(const GameObject& go);
    static bool IsTweening(const Object& target);
    static void KillAll(bool complete);
    static int ActiveCount();

    static void CompleteAndKill(TweenCore& tween);

private:
    static std::vector<std::shared_ptr<TweenCore>>& List();
};

} // namespace detail
} // namespace engine
