#include "engine/pool/ObjectPool.h"

#include "engine/core/Despawn.h"
#include "engine/core/GameCall.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/pool/IPoolable.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// A copy the pool made: which template it is of, and whether it is handed out.
struct Record {
    Ref<GameObject> copy;
    int original = 0;
    // Counts the spawns, so a life handle can tell its own from a later one.
    uint32_t spawns = 0;
    bool spawned = false;
};

struct PoolState {
    // Template instance id -> copies waiting for reuse.
    std::unordered_map<int, std::vector<Ref<GameObject>>> stored;
    // Copy instance id -> its record, for every copy the pool handed out or keeps.
    std::unordered_map<int, Record> records;
    // Records of copies destroyed since (with their scene, mostly) are dropped past this size.
    size_t pruneAt = 256;
};

PoolState& State() {
    static PoolState state;
    return state;
}

void Remember(GameObject& copy, int original) {
    auto& s = State();
    if (s.records.size() >= s.pruneAt) {
        std::erase_if(s.records, [](const auto& entry) { return !entry.second.copy; });
        for (auto& [id, list] : s.stored)
            std::erase_if(list, [](const Ref<GameObject>& r) { return !r; });
        s.pruneAt = std::max<size_t>(256, s.records.size() * 2);
    }
    s.records[copy.GetInstanceID()] = Record{Ref<GameObject>(copy), original, 0, false};
}

// Handlers may destroy the copy or parts of it: each target is checked before it is called.
template <class Call> void Notify(GameObject& go, std::string_view message, Call call) {
    std::vector<std::pair<Ref<Component>, IPoolable*>> targets;
    for (IPoolable* p : go.GetComponentsInChildren<IPoolable>(true))
        if (auto* c = dynamic_cast<Component*>(p))
            targets.emplace_back(Ref<Component>(c), p);
    for (auto& [ref, target] : targets)
        if (Component* c = ref.get())
            CallGame(c, message, [&call, target] { call(*target); });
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

GameObject& SpawnAt(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    auto& s = State();
    GameObject* copy = TakeStored(s.stored[original.GetInstanceID()]);
    if (copy) {
        Transform& t = copy->transform();
        t.SetParent(parent, false);
        t.SetLocalScale(original.transform().localScale());
        t.SetPosition(position);
        t.SetRotation(rotation);
        Record& record = s.records[copy->GetInstanceID()];
        record.spawned = true;
        ++record.spawns;
        copy->SetActive(true);
    } else {
        copy = &Instantiate(original, position, rotation, parent);
        Remember(*copy, original.GetInstanceID());
        Record& record = s.records[copy->GetInstanceID()];
        record.spawned = true;
        ++record.spawns;
    }
    Notify(*copy, "OnSpawn", [](IPoolable& p) { p.OnSpawn(); });
    return *copy;
}

} // namespace

GameObject& ObjectPool::Spawn(const GameObject& original) {
    const Transform& t = original.transform();
    return SpawnAt(original, t.position(), t.rotation(), nullptr);
}

GameObject& ObjectPool::Spawn(const GameObject& original, Vector3 position, Quaternion rotation,
                              Transform* parent) {
    return SpawnAt(original, position, rotation, parent);
}

void ObjectPool::Despawn(GameObject& go) {
    auto& s = State();
    auto it = s.records.find(go.GetInstanceID());
    if (it == s.records.end()) {
        Destroy(&go);
        return;
    }
    if (!it->second.spawned)
        return;
    it->second.spawned = false;
    int original = it->second.original;
    Ref<GameObject> self(go);
    Notify(go, "OnDespawn", [](IPoolable& p) { p.OnDespawn(); });
    if (!self)
        return;
    go.SetActive(false);
    if (!self)
        return;
    // Tweens and the like let go of it, so its next life starts clean.
    engine::Despawn::Notify(go);
    go.transform().SetParent(nullptr, true);
    s.stored[original].emplace_back(&go);
}

bool ObjectPool::IsSpawned(const GameObject& go) {
    auto& s = State();
    auto it = s.records.find(go.GetInstanceID());
    return it != s.records.end() && it->second.spawned;
}

PoolLife ObjectPool::LifeOf(GameObject& go) {
    auto& s = State();
    auto it = s.records.find(go.GetInstanceID());
    return PoolLife{Ref<GameObject>(go), it == s.records.end() ? 0 : it->second.spawns};
}

bool ObjectPool::IsCurrent(const PoolLife& life) {
    GameObject* go = life.copy.get();
    if (!go || go->isDestroyPending())
        return false;
    auto& s = State();
    auto it = s.records.find(go->GetInstanceID());
    if (it == s.records.end())
        return life.spawn == 0;
    return it->second.spawned && it->second.spawns == life.spawn;
}

bool ObjectPool::Despawn(const PoolLife& life) {
    if (!IsCurrent(life))
        return false;
    Despawn(*life.copy);
    return true;
}

bool PoolLife::IsCurrent() const {
    return ObjectPool::IsCurrent(*this);
}

void ObjectPool::Preload(const GameObject& original, int count) {
    auto& list = State().stored[original.GetInstanceID()];
    while (StoredCount(original) < count) {
        // Built under an inactive holder, the copy does not wake until it is spawned.
        GameObject* holder = GameObject::Create("(pool preload)");
        holder->SetActive(false);
        GameObject& copy = Instantiate(original, &holder->transform());
        copy.SetActive(false);
        copy.transform().SetParent(nullptr, false);
        DestroyImmediate(holder);
        Remember(copy, original.GetInstanceID());
        list.emplace_back(&copy);
    }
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
