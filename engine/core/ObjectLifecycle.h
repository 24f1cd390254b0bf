#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;

// Waking, enabling, disabling and destroying objects, in the order the game relies on.
class ObjectLifecycle final {
public:
    // Brings every behaviour of the object and its descendants in line with the object's state:
    // Awake when first active, OnEnable/OnDisable on real transitions; deactivation ends routines.
    // Deferred while a BuildScope is open.
    static void Sync(GameObject& go);
    // The same for one behaviour alone: one just added (woken at once when its object is active) or
    // one enabled or disabled (one not yet woken is left to the wake under way on its object).
    static void Sync(Behaviour& b, bool allowAwake);

    static void RegisterBehaviour(Behaviour& b);
    static void UnregisterBehaviour(Behaviour& b);
    // Live behaviours in creation order (null entries are destroyed ones).
    static const std::vector<Behaviour*>& Behaviours();

    static void Destroy(GameObject& go);
    static void Destroy(Component& c);
    static void DestroyImmediate(GameObject& go);
    static void DestroyImmediate(Component& c);
    // Carries out the deferred destroys; the runtime calls it after the frame's updates.
    static void FlushDestroys();

    // Calls Start on every enabled behaviour that has not started yet. The runtime calls it at the
    // frame's start, after the fixed steps, ahead of the Update pass and ahead of LateUpdate: one
    // created during Update or a routine starts ahead of that frame's LateUpdate and first updates
    // in the next frame; one created during LateUpdate starts at the next frame's start.
    static void RunPendingStarts();

    static void BeginBuild();
    static void EndBuild();
    static bool building();

    // Drops the registry at the end of a run or a test.
    static void Reset();
};

// The engine's own access to object internals; not for game code.
class LifecycleAccess final {
public:
    static void SyncNow(GameObject& go);
    static void SyncOne(GameObject& go, Behaviour& b, bool allowAwake);
    static void DisableForDestroy(GameObject& go);
    static void CallOnDestroy(GameObject& go);
    static void Delete(GameObject& go);
};

// Defers waking while a tree of objects is being built, so a factory's components can find each
// other in Awake; everything built wakes when the outermost scope closes.
class BuildScope final {
public:
    BuildScope() { ObjectLifecycle::BeginBuild(); }
    ~BuildScope() { ObjectLifecycle::EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace engine
