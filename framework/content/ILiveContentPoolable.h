#pragma once

#include "framework/content/ILiveContent.h"
#include "framework/content/QueryID.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/PoolLife.h"

#include <array>
#include <functional>
#include <vector>

// A live copy that lives in an object pool: spawned by the registry, killed back into its pool.
// It can kill itself after a live time, joins query buckets while alive, and raises one-shot
// spawn and despawn events. Subclasses that override OnEnable call this class's OnEnable.
class ILiveContentPoolable : public Talven::GameCore::ILiveContent, public engine::IPoolable {
public:
    using Bucket = std::vector<engine::Ref<ILiveContentPoolable>>;

    // Set with the template's data.
    bool isQuery = false;
    std::vector<QueryID> queryIndexs;
    bool autoKill = false;
    float liveTime = 0.f;

    static inline std::array<Bucket, static_cast<size_t>(QueryID::Max)> queryContent;
    // Raised whenever an object joins or leaves that bucket.
    static inline std::array<engine::Event<>, static_cast<size_t>(QueryID::Max)> OnContentChanged;

    // Listeners added by code hear one spawn (or one kill) only; those set with the data stay.
    engine::Event<> OnSpawnEvent;
    engine::Event<> OnDespawnEvent;

    // Ends this spawn: bookkeeping, then back into the pool (destroyed when not pooled). A copy
    // already killed and not spawned since is left alone.
    void Kill() override;
    void Initialize() override;
    // The pool's notifications.
    void OnSpawn() override;
    void OnDespawn() override {}
    // The automatic kill after the live time.
    virtual void OnAutoDestroy() { Kill(); }

    void OnEnable() override;

    // Kills after that many seconds of scaled time, unless the object is deactivated first.
    void WaitToKill(float seconds);
    // The kill bookkeeping, then destroys the object instead of pooling it.
    void DestroyObj();

    // Scene teardown: drops the bucket listeners added by code, then kills every live copy.
    static void KillEverything();

    // The living members of a bucket (or of each listed bucket in turn) that are a T.
    template <class T> static std::vector<T*> GetAll(QueryID id);
    template <class T> static std::vector<T*> GetAll(const std::vector<QueryID>& ids);

    static engine::Event<>::Token AddListener(QueryID id, std::function<void()> action);
    static void RemoveListener(QueryID id, engine::Event<>::Token token);

    // True from the spawn to the kill.
    bool isAlive() const { return !killed; }
    // This spawn, for a kill that must not reach a later spawn of the same copy.
    engine::PoolLife life();
    // Kills the copy only while it still lives that spawn; true when it did.
    static bool KillLife(const engine::PoolLife& life);

private:
    static bool IsBucket(QueryID id) { return id >= QueryID::AllEnemy && id < QueryID::Max; }
    void KillBookkeeping();
    void StartAutoKill();
    engine::Routine AutoKill();
    engine::Routine KillAfter(float seconds);

    engine::Coroutine autoKillRoutine;
    bool killed = false;
};

template <class T> std::vector<T*> ILiveContentPoolable::GetAll(QueryID id) {
    std::vector<T*> out;
    if (!IsBucket(id))
        return out;
    for (const auto& entry : queryContent[static_cast<size_t>(id)])
        if (T* t = dynamic_cast<T*>(entry.get()))
            out.push_back(t);
    return out;
}

template <class T> std::vector<T*> ILiveContentPoolable::GetAll(const std::vector<QueryID>& ids) {
    std::vector<T*> out;
    for (QueryID id : ids)
        for (T* t : GetAll<T>(id))
            out.push_back(t);
    return out;
}
