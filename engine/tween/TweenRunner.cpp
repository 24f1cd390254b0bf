/*
 * Keeps one shared list of running tweens and advances it from a PostUpdate hook. Tweens enter
 * through Add and leave by flag: killing or adopting marks them, and Prune erases the marked
 * entries. Setters called from Goto may start or kill other tweens, so nothing is erased while
 * Update walks the list; the updating flag holds Prune back until the walk is over.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Despawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace engine::detail {
namespace {

HookRegistration runTweens(FramePhase::PostUpdate, 0, [] { TweenRunner::Update(); });

// A pooled object put back must not be moved by tweens started on its previous life.
DespawnListener dropTweensOnDespawn([](GameObject& go) { TweenRunner::KillObjectTree(go); });

// Walks up from the target's own object through its parents, so a match anywhere on the way means
// the target lies inside go's tree. Targets that are neither components nor game objects are not
// owned.
bool Owns(const GameObject& go, const Object* target) {
    if (!target)
        return false;
    if (target == &go)
        return true;
    if (const auto* c = dynamic_cast<const Component*>(target)) {
        for (const Transform* t = &c->gameObject().transform(); t; t = t->parent())
            if (&t->gameObject() == &go)
                return true;
    } else if (const auto* o = dynamic_cast<const GameObject*>(target)) {
        for (const Transform* t = &o->transform(); t; t = t->parent())
            if (&t->gameObject() == &go)
                return true;
    }
    return false;
}

bool updating = false;

// Removing entries while Update walks the list would shift it; Update prunes at its end instead.
void Prune(std::vector<std::shared_ptr<TweenCore>>& list) {
    if (updating)
        return;
    std::erase_if(list, [](const auto& t) { return t->killed || t->inSequence; });
}

} // namespace

std::vector<std::shared_ptr<TweenCore>>& TweenRunner::List() {
    static std::vector<std::shared_ptr<TweenCore>> list;
    return list;
}

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
    tween->createdFrame = Time::frameCount;
    List().push_back(std::move(tween));
}

// During Update the flag alone takes effect: the loop skips the tween and the closing Prune drops
// it.
void TweenRunner::Adopt(const TweenCore& tween) {
    for (auto& t : List())
        if (t.get() == &tween)
            t->inSequence = true;
    Prune(List());
}

void TweenRunner::Update() {
    auto& list = List();
    updating = true;
    // The count is fixed up front, so tweens added by a setter wait for the next pass.
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        // A copy of the pointer is needed, as a setter may add tweens and make the vector move its
        // storage.
        std::shared_ptr<TweenCore> t = list[i];
        // A finished tween kept alive (no auto-kill) holds its end without further updates.
        if (t->killed || t->inSequence || t->paused || t->completed)
            continue;
        if (t->TargetLost()) {
            t->Kill();
            continue;
        }
        // A tween starts counting in the frame after the one that created it.
        if (t->createdFrame == Time::frameCount)
            continue;
        const double dt = t->unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        // While scaled time stands still, scaled tweens stay put and unscaled ones go on.
        if (dt <= 0.0)
            continue;
        t->elapsed += dt;
        t->Goto(t->elapsed);
        if (t->completed && t->autoKill)
            t->Kill();
    }
    updating = false;
    Prune(list);
}

void TweenRunner::CompleteAndKill(TweenCore& tween) {
    if (tween.killed)
        return;
    // A tween with negative loops has no final position to jump to, so it is killed where it
    // stands.
    if (!tween.TargetLost() && tween.loops >= 0) {
        tween.elapsed = tween.FullDuration();
        tween.Goto(tween.elapsed);
    }
    tween.Kill();
}

int TweenRunner::KillTarget(const Object& target, bool complete) {
    int n = 0;
    // Completing a tween calls setters that may change the list, so the walk uses a copy, which
    // also keeps each tween alive.
    auto snapshot = List();
    for (auto& t : snapshot) {
        if (t->killed || t->inSequence || !t->IsBoundTo(target))
            continue;
        if (complete)
            CompleteAndKill(*t);
        else
            t->Kill();
        ++n;
    }
    Prune(List());
    return n;
}

int TweenRunner::KillObjectTree(const GameObject& go) {
    int n = 0;
    auto snapshot = List();
    for (auto& t : snapshot) {
        if (t->killed || t->inSequence || !t->IsBound() || !Owns(go, t->target()))
            continue;
        t->Kill();
        ++n;
    }
    Prune(List());
    return n;
}

// Paused tweens do not count here, although ActiveCount includes them.
bool TweenRunner::IsTweening(const Object& target) {
    return std::any_of(List().begin(), List().end(), [&](const auto& t) {
        return !t->killed && !t->inSequence && !t->paused && t->IsBoundTo(target);
    });
}

void TweenRunner::KillAll(bool complete) {
    auto snapshot = List();
    for (auto& t : snapshot) {
        if (complete)
            CompleteAndKill(*t);
        else
            t->Kill();
    }
    Prune(List());
}

int TweenRunner::ActiveCount() {
    return static_cast<int>(std::count_if(List().begin(), List().end(),
                                          [](const auto& t) { return !t->killed && !t->inSequence; }));
}

} // namespace engine::detail
