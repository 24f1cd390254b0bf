/*
 * Carries behaviours through Awake, OnEnable, Start, OnDisable and OnDestroy, and deletes objects
 * and components. One shared state holds the behaviour registry and the queues. A Sync runs at
 * once or, while a build is open, waits for the outermost EndBuild; enabling queues a behaviour
 * for RunPendingStarts; Destroy queues work that FlushDestroys hands to DestroyImmediate. The
 * callbacks are game code and may destroy or change objects in use here, so loops walk snapshots
 * of handles and test them again after a callback.
 */
#include "engine/core/ObjectLifecycle.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Remains.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

#include <stdexcept>

namespace engine {
namespace {

// The queues hold handles, so an entry whose object dies while it waits reads null and is skipped.
// The registry holds raw pointers, which UnregisterBehaviour has to blank.
struct LifecycleState {
    std::vector<Behaviour*> behaviours;
    // Registry entries that are not null; FlushDestroys weighs this against the size to decide
    // when to compact.
    size_t liveBehaviours = 0;
    std::vector<Ref<GameObject>> destroyObjects;
    std::vector<Ref<Component>> destroyComponents;
    std::vector<Ref<GameObject>> pendingWake;
    std::vector<Ref<Behaviour>> pendingStarts; // enabled, in the order they were, not yet started
    int buildDepth = 0;
};

LifecycleState& State() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* state = new LifecycleState();
    return *state;
}

// Returns a copy in component order, so callbacks can add or remove components without breaking
// the caller's loop.
std::vector<Ref<Behaviour>> BehavioursOf(GameObject& go) {
    std::vector<Ref<Behaviour>> out;
    for (const auto& c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            out.emplace_back(b);
    return out;
}

// Lists a parent ahead of its children; Delete relies on this when it walks the list backwards.
void Subtree(GameObject& go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(go);
    for (Transform* c : go.transform().children())
        Subtree(c->gameObject(), out);
}

} // namespace

void ObjectLifecycle::Sync(GameObject& go) {
    auto& s = State();
    if (s.buildDepth > 0) {
        s.pendingWake.emplace_back(go);
        return;
    }
    LifecycleAccess::SyncNow(go);
}

// Wakes the object's own behaviours first, then each child's subtree in turn.
void LifecycleAccess::SyncNow(GameObject& go) {
    if (go.destroying_)
        return;
    Ref<GameObject> self(go);
    if (go.activeInHierarchy())
        go.everActive_ = true;
    for (auto& ref : BehavioursOf(go)) {
        // An earlier callback may have destroyed the object, so the handle is tested before `go`
        // is touched.
        if (!self || go.destroying_)
            return;
        if (Behaviour* b = ref.get())
            SyncOne(go, *b, true);
    }
    if (!self)
        return;
    // Copied because callbacks can move or destroy children; the parent test below skips a child
    // that has since gone elsewhere.
    std::vector<Ref<GameObject>> kids;
    for (Transform* c : go.transform().children())
        kids.emplace_back(c->gameObject());
    for (auto& k : kids)
        if (GameObject* child = k.get(); child && child->transform().parent() == &go.transform())
            SyncNow(*child);
}

void LifecycleAccess::SyncOne(GameObject& go, Behaviour& behaviour, bool allowAwake) {
    Ref<GameObject> self(go);
    Ref<Behaviour> ref(behaviour);
    Behaviour* b = &behaviour;
    bool active = go.activeInHierarchy();
    if (active && !b->awoken_) {
        if (!allowAwake)
            return;
        // Set ahead of the call, so a Sync made from inside Awake cannot wake it a second time.
        b->awoken_ = true;
        b->Awake();
        if (!(b = ref.get()) || !self)
            return;
        // Awake may have switched the object off, in which case OnEnable must not follow.
        active = go.activeInHierarchy();
    }
    bool want = active && b->enabled_;
    if (want && !b->enabledState_) {
        // The flag flips before the callback, so a behaviour that disables itself in OnEnable gets
        // its OnDisable from the nested call, not a second OnEnable.
        b->enabledState_ = true;
        // Disabling and enabling again before Start ran queues it twice; RunPendingStarts drops
        // the extra entry by its started_ test.
        if (!b->started_)
            State().pendingStarts.emplace_back(b);
        b->OnEnable();
    } else if (!want && b->enabledState_) {
        b->enabledState_ = false;
        b->OnDisable();
    }
    // Deactivation ends routines; delayed calls outlive it and end only with the behaviour.
    if ((b = ref.get()) && self && !go.activeInHierarchy())
        RoutineScheduler::StopAll(*b);
}

// Routines and delayed calls end even for behaviours that were already disabled. The handle is
// read again because OnDisable may have destroyed the behaviour.
void LifecycleAccess::DisableForDestroy(GameObject& go) {
    for (auto& ref : BehavioursOf(go)) {
        Behaviour* b = ref.get();
        if (!b)
            continue;
        if (b->enabledState_) {
            b->enabledState_ = false;
            b->OnDisable();
        }
        if ((b = ref.get())) {
            RoutineScheduler::StopAll(*b);
            InvokeScheduler::CancelAll(*b);
        }
    }
}

// A behaviour that never woke gets no OnDestroy. Clearing awoken_ first keeps a nested destroy
// from calling it twice.
void LifecycleAccess::CallOnDestroy(GameObject& go) {
    for (auto& ref : BehavioursOf(go))
        if (Behaviour* b = ref.get(); b && b->awoken_) {
            b->awoken_ = false;
            b->OnDestroy();
        }
}

void LifecycleAccess::Delete(GameObject& root) {
    std::vector<Ref<GameObject>> all;
    Subtree(root, all);
    if (Transform* p = root.transform().parent())
        std::erase(p->children_, &root.transform());
    else if (root.scene())
        root.scene()->RemoveRoot(root);
    root.transform().parent_ = nullptr;
    // Children go before parents: for A holding B holding C the order is C, B, A.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* go = it->get();
        if (!go)
            continue;
        go->transform().children_.clear();
        go->transform().parent_ = nullptr;
        if (Scene* scene = go->scene()) {
            auto owned = scene->Release(*go);
            // Takes ownership when a component of the object is still held; otherwise `owned`
            // deletes the object at the end of this block.
            Remains::Keep(owned);
        }
    }
}

void ObjectLifecycle::Sync(Behaviour& b, bool allowAwake) {
    auto& s = State();
    if (s.buildDepth > 0) {
        // The whole object is queued, so allowAwake no longer matters: EndBuild goes through
        // SyncNow, which allows waking.
        s.pendingWake.emplace_back(b.gameObject());
        return;
    }
    if (!b.gameObject().destroying_)
        LifecycleAccess::SyncOne(b.gameObject(), b, allowAwake);
}

void ObjectLifecycle::RegisterBehaviour(Behaviour& b) {
    auto& s = State();
    b.registryIndex_ = s.behaviours.size();
    s.behaviours.push_back(&b);
    ++s.liveBehaviours;
}

// Blanks the entry instead of erasing it, so the other stored indices stay right. A repeated call
// no longer finds the behaviour at its index and leaves the count alone.
void ObjectLifecycle::UnregisterBehaviour(Behaviour& b) {
    auto& s = State();
    if (b.registryIndex_ < s.behaviours.size() && s.behaviours[b.registryIndex_] == &b) {
        s.behaviours[b.registryIndex_] = nullptr;
        --s.liveBehaviours;
    }
}

const std::vector<Behaviour*>& ObjectLifecycle::Behaviours() {
    return State().behaviours;
}

void ObjectLifecycle::Destroy(GameObject& go) {
    if (go.destroyPending_)
        return;
    go.destroyPending_ = true;
    State().destroyObjects.emplace_back(go);
}

void ObjectLifecycle::Destroy(Component& c) {
    if (dynamic_cast<Transform*>(&c))
        throw std::logic_error("Destroy: a Transform cannot be removed from " + c.name());
    // Duplicates may be queued; once the first entry has destroyed the component, the second reads
    // null.
    State().destroyComponents.emplace_back(c);
}

// Works in full passes over the subtree: mark, disable, OnDestroy, delete. Marking everything
// first makes syncs and nested DestroyImmediate calls on these objects return early, and no
// OnDestroy runs until the disabling pass is over.
void ObjectLifecycle::DestroyImmediate(GameObject& go) {
    if (go.destroying_)
        return;
    std::vector<Ref<GameObject>> all;
    Subtree(go, all);
    for (auto& r : all)
        if (r)
            r->destroying_ = true;
    for (auto& r : all)
        if (r)
            LifecycleAccess::DisableForDestroy(*r);
    for (auto& r : all)
        if (r)
            LifecycleAccess::CallOnDestroy(*r);
    if (Ref<GameObject> root(go); root)
        LifecycleAccess::Delete(go);
}

void ObjectLifecycle::DestroyImmediate(Component& c) {
    if (dynamic_cast<Transform*>(&c))
        throw std::logic_error("DestroyImmediate: a Transform cannot be removed from " + c.name());
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        if (b->enabledState_) {
            b->enabledState_ = false;
            b->OnDisable();
        }
        if (ref) {
            RoutineScheduler::StopAll(*b);
            InvokeScheduler::CancelAll(*b);
        }
        if (ref && b->awoken_) {
            b->awoken_ = false;
            b->OnDestroy();
        }
    }
    // Either callback may already have destroyed the component, and then its object must not be
    // read through it.
    if (!ref)
        return;
    GameObject& go = c.gameObject();
    auto& list = go.components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Moved out before the erase, so the list is already consistent when the component is
            // deleted at the end of this block.
            auto owned = std::move(*it);
            list.erase(it);
            ++go.componentVersion_;
            Remains::Keep(owned);
            break;
        }
}

void ObjectLifecycle::FlushDestroys() {
    auto& s = State();
    // Callbacks may queue further destroys, so this repeats until both queues are empty. In each
    // round components go before objects.
    while (!s.destroyObjects.empty() || !s.destroyComponents.empty()) {
        auto components = std::move(s.destroyComponents);
        s.destroyComponents.clear();
        for (auto& r : components)
            if (Component* c = r.get())
                DestroyImmediate(*c);
        auto objects = std::move(s.destroyObjects);
        s.destroyObjects.clear();
        for (auto& r : objects)
            if (GameObject* go = r.get())
                DestroyImmediate(*go);
    }
    // Compacts when more than half the entries are null: with 100 entries, 49 live ones trigger it
    // and 50 do not. The indices are then rewritten, as UnregisterBehaviour looks entries up by
    // them.
    if (s.behaviours.size() > 64 && s.liveBehaviours * 2 < s.behaviours.size()) {
        std::erase(s.behaviours, nullptr);
        for (size_t i = 0; i < s.behaviours.size(); ++i)
            s.behaviours[i]->registryIndex_ = i;
    }
}

void ObjectLifecycle::RunPendingStarts() {
    auto& pending = State().pendingStarts;
    if (pending.empty())
        return;
    auto batch = std::move(pending);
    pending.clear();
    // Starts may enable more behaviours; those join the list and start in this same call.
    for (size_t i = 0; i < batch.size(); ++i) {
        Behaviour* b = batch[i].get();
        // One disabled in the meantime is dropped here; SyncOne queues it again when it is next
        // enabled.
        if (b && b->enabledState_ && !b->started_) {
            b->started_ = true;
            b->Start();
        }
        // Newcomers join after the current batch: if A of A, B enables C, the order is A, B, C.
        // The loop goes by index because push_back may move the storage.
        if (i + 1 == batch.size() && !pending.empty()) {
            for (auto& r : pending)
                batch.push_back(std::move(r));
            pending.clear();
        }
    }
}

void ObjectLifecycle::BeginBuild() {
    ++State().buildDepth;
}

void ObjectLifecycle::EndBuild() {
    auto& s = State();
    if (--s.buildDepth > 0)
        return;
    // The depth is already 0, so a Sync from a callback runs at once, and a BuildScope opened in
    // Awake wakes its own objects when it closes.
    while (!s.pendingWake.empty()) {
        auto batch = std::move(s.pendingWake);
        s.pendingWake.clear();
        for (auto& r : batch)
            if (GameObject* go = r.get())
                LifecycleAccess::SyncNow(*go);
    }
}

bool ObjectLifecycle::building() {
    return State().buildDepth > 0;
}

// Empties the queues and closes open builds without calling any callback. Registered behaviours
// stay in the registry.
void ObjectLifecycle::Reset() {
    auto& s = State();
    s.destroyObjects.clear();
    s.destroyComponents.clear();
    s.pendingWake.clear();
    s.pendingStarts.clear();
    s.buildDepth = 0;
}

} // namespace engine
