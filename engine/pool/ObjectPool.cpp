#include "engine/pool/ObjectPool.h"

#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/pool/IPoolable.h"

#include <map>
#include <vector>

namespace engine {
namespace {

struct PoolState {
    // Template instance id -> copies waiting for reuse.
    std::map<int, std::vector<Ref<GameObject>>> stored;
    // Copy instance id -> its template's instance id, for every copy the pool handed out or keeps.
    std::map<int, int> templateOf;
    // Copy instance id -> true while handed out.
    std::map<int, bool> spawned;
};

PoolState& State() {
    static PoolState state;
    return state;
}

void Notify(GameObject& go, bool spawn) {
    for (IPoolable* p : go.GetComponentsInChildren<IPoolable>(true)) {
        if (spawn)
            p->OnSpawn();
        else
            p->OnDespawn();
    }
}

GameObject* TakeStored(std::vector<Ref<GameObject>>& list) {
    while (!list.empty()) {
        Ref<GameObject> ref = list.back();
        list.pop_back();
        if (ref && !ref->isDestroyPending())
            return ref.get();
    }
    return nullptr;
}

} // namespace

GameObject& ObjectPool::Spawn(const GameObject& original) {
    auto& s = State();
    GameObject* copy = TakeStored(s.stored[original.GetInstanceID()]);
    if (copy) {
        Transform& t = copy->transform();
        t.SetParent(nullptr, false);
        t.SetLocalPosition(original.transform().localPosition());
        t.SetLocalRotation(original.transform().localRotation());
        t.SetLocalScale(original.transform().localScale());
        copy->SetActive(true);
    } else {
        copy = &Instantiate(original);
        s.templateOf[copy->GetInstanceID()] = original.GetInstanceID();
    }
    s.spawned[copy->GetInstanceID()] = true;
    Notify(*copy, true);
    return *copy;
}

void ObjectPool::Despawn(GameObject& go) {
    auto& s = State();
    int id = go.GetInstanceID();
    auto owner = s.templateOf.find(id);
    if (owner == s.templateOf.end()) {
        Destroy(&go);
        return;
    }
    if (!s.spawned[id])
        return;
    s.spawned[id] = false;
    Notify(go, false);
    go.SetActive(false);
    go.transform().SetParent(nullptr, true);
    s.stored[owner->second].emplace_back(&go);
}

bool ObjectPool::IsSpawned(const GameObject& go) {
    auto& s = State();
    auto it = s.spawned.find(go.GetInstanceID());
    return it != s.spawned.end() && it->second;
}

int ObjectPool::StoredCount(const GameObject& original) {
    auto& s = State();
    auto it = s.stored.find(original.GetInstanceID());
    if (it == s.stored.end())
        return 0;
    int n = 0;
    for (const auto& ref : it->second)
        n += ref && !ref->isDestroyPending() ? 1 : 0;
    return n;
}

void ObjectPool::Reset() {
    State() = PoolState{};
}

} // namespace engine
