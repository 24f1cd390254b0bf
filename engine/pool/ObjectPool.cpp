#include "engine/pool/ObjectPool.h"

#include "engine/core/Despawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/pool/IPoolable.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Ref<ObjectPool>& Current() {
    static Ref<ObjectPool> current;
    return current;
}

// A pool that can take copies back: not on its way out with its scene.
ObjectPool* Usable() {
    ObjectPool* pool = Current().get();
    if (!pool || pool->gameObject().isDestroyPending() || !pool->isActiveAndEnabled())
        return nullptr;
    return pool;
}

// Handlers may destroy the copy or parts of it: each is checked before it is called.
template <class Call> void Notify(GameObject& copy, Call call) {
    std::vector<std::pair<Ref<Component>, IPoolable*>> targets;
    for (IPoolable* p : copy.GetComponentsInChildren<IPoolable>())
        if (auto* c = dynamic_cast<Component*>(p))
            targets.emplace_back(Ref<Component>(c), p);
    for (auto& [ref, target] : targets)
        if (ref)
            call(*target);
}

} // namespace

ObjectPool& ObjectPool::Get() {
    if (ObjectPool* pool = Usable())
        return *pool;
    return *GameObject::Create("ObjectPool")->AddComponent<ObjectPool>();
}

void ObjectPool::Awake() {
    Current().Reset(this);
}

GameObject& ObjectPool::Spawn(const GameObject& original) {
    const Transform& t = original.transform();
    return Get().SpawnCopy(original, t.position(), t.rotation(), nullptr);
}

GameObject& ObjectPool::Spawn(const GameObject& original, Vector3 position, Quaternion rotation,
                              Transform* parent) {
    return Get().SpawnCopy(original, position, rotation, parent);
}

GameObject& ObjectPool::SpawnCopy(const GameObject& original, Vector3 position, Quaternion rotation,
                                  Transform* parent) {
    auto& stored = pools_[original.GetInstanceID()].stored;
    GameObject* copy = nullptr;
    while (!copy && !stored.empty()) {
        GameObject* candidate = stored.back().get();
        stored.pop_back();
        if (candidate && !candidate->isDestroyPending())
            copy = candidate;
    }
    if (copy) {
        Transform& t = copy->transform();
        t.SetParent(parent, false);
        t.SetLocalScale(original.transform().localScale());
        t.SetPosition(position);
        t.SetRotation(rotation);
        spawned_[copy->GetInstanceID()] = original.GetInstanceID();
        copy->SetActive(true);
    } else {
        copy = &Instantiate(original, position, rotation, parent);
        spawned_[copy->GetInstanceID()] = original.GetInstanceID();
    }
    // An OnEnable may already have sent it back.
    if (spawned_.contains(copy->GetInstanceID()))
        Notify(*copy, [](IPoolable& p) { p.OnSpawn(); });
    return *copy;
}

void ObjectPool::Despawn(GameObject& copy) {
    ObjectPool* pool = Usable();
    if (pool && pool->TakeBack(copy))
        return;
    if (pool)
        pool->Forget(copy);
    Destroy(&copy);
}

bool ObjectPool::IsSpawned(const GameObject& copy) {
    ObjectPool* pool = Current().get();
    return pool && pool->spawned_.contains(copy.GetInstanceID());
}

bool ObjectPool::TakeBack(GameObject& copy) {
    auto it = spawned_.find(copy.GetInstanceID());
    if (it == spawned_.end())
        return false;
    int original = it->second;
    spawned_.erase(it);
    Ref<GameObject> self(copy);
    Notify(copy, [](IPoolable& p) { p.OnDespawn(); });
    if (!self)
        return true;
    copy.SetActive(false);
    if (!self)
        return true;
    engine::Despawn::Notify(copy);
    copy.transform().SetParent(&Store(), true);
    pools_[original].stored.emplace_back(copy);
    return true;
}

void ObjectPool::Forget(const GameObject& copy) {
    for (auto& [id, pool] : pools_)
        std::erase_if(pool.stored, [&copy](const Ref<GameObject>& r) { return r.get() == &copy; });
}

void ObjectPool::Preload(const GameObject& original, int count) {
    auto& stored = pools_[original.GetInstanceID()].stored;
    std::erase_if(stored, [](const Ref<GameObject>& r) { return !r; });
    while (static_cast<int>(stored.size()) < count) {
        // Built under the inactive store, the copy does not wake until it is spawned.
        GameObject& copy = Instantiate(original, &Store());
        copy.SetActive(false);
        stored.emplace_back(copy);
    }
}

int ObjectPool::CountStored(const GameObject& original) const {
    auto it = pools_.find(original.GetInstanceID());
    if (it == pools_.end())
        return 0;
    return static_cast<int>(std::count_if(it->second.stored.begin(), it->second.stored.end(),
                                          [](const Ref<GameObject>& r) { return static_cast<bool>(r); }));
}

Transform& ObjectPool::Store() {
    if (!store_) {
        GameObject* store = GameObject::Create("Stored", &transform());
        store->SetActive(false);
        store_.Reset(store);
    }
    return store_->transform();
}

} // namespace engine
