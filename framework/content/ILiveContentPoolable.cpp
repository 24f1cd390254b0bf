/*
 * Carries a pooled copy through one spawn after another. Initialize or OnSpawn clears the killed
 * flag, and Kill or DestroyObj closes the spawn through KillBookkeeping, so an ending runs once
 * per spawn. Between the two, a copy with isQuery set is listed in the static queryContent
 * buckets, and OnContentChanged tells listeners when a bucket changes. The timed kills are
 * coroutines that end in the same Kill.
 */
#include "framework/content/ILiveContentPoolable.h"

#include "engine/core/Templates.h"
#include "engine/pool/ObjectPool.h"

#include <algorithm>

void ILiveContentPoolable::Initialize() {
    ILiveContent::Initialize();
    killed = false;
    if (isQuery)
        for (QueryID id : queryIndexs)
            if (IsBucket(id)) {
                // The copy joins the bucket before the event is raised, so a listener that calls
                // GetAll already finds it.
                queryContent[static_cast<size_t>(id)].emplace_back(this);
                OnContentChanged[static_cast<size_t>(id)].Invoke();
            }
    StartAutoKill();
    OnSpawnEvent.Invoke();
    OnSpawnEvent.RemoveAllListeners();
}

// Clears the flag left by the last Kill; until that happens isAlive stays false and a new Kill
// returns at once.
void ILiveContentPoolable::OnSpawn() {
    killed = false;
    StartAutoKill();
}

// StartAutoKill refuses while the object is inactive, so a copy initialised under an inactive
// parent gets its wait here.
void ILiveContentPoolable::OnEnable() {
    StartAutoKill();
}

void ILiveContentPoolable::StartAutoKill() {
    // The enable, the pool's spawn notice and Initialize all ask for it in the same frame: one
    // wait serves them all, so a copy is killed once, liveTime after its spawn.
    if (!autoKill || liveTime <= 0.f || autoKillRoutine.IsRunning() || !gameObject().activeInHierarchy())
        return;
    autoKillRoutine = StartCoroutine(AutoKill());
}

engine::Routine ILiveContentPoolable::AutoKill() {
    co_await engine::WaitForSeconds(liveTime);
    OnAutoDestroy();
}

// The handle is not kept, so a second call does not replace the first: both waits run and the
// shorter one kills.
void ILiveContentPoolable::WaitToKill(float seconds) {
    StartCoroutine(KillAfter(seconds));
}

engine::Routine ILiveContentPoolable::KillAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Kill();
}

// The flag is set before anything else, so a Kill called from OnKill or from a listener returns
// instead of starting over.
void ILiveContentPoolable::KillBookkeeping() {
    killed = true;
    if (isQuery)
        for (QueryID id : queryIndexs)
            if (IsBucket(id)) {
                // Erases each entry that points to this copy, so an id listed twice in
                // queryIndexs, which added two entries, leaves none behind.
                std::erase_if(queryContent[static_cast<size_t>(id)],
                              [this](const engine::Ref<ILiveContentPoolable>& e) { return e.get() == this; });
                OnContentChanged[static_cast<size_t>(id)].Invoke();
            }
    RemoveFromLive();
    OnKill();
    OnDespawnEvent.Invoke();
    OnDespawnEvent.RemoveAllListeners();
}

void ILiveContentPoolable::Kill() {
    if (killed)
        return;
    KillBookkeeping();
    engine::ObjectPool::Despawn(gameObject());
}

engine::PoolLife ILiveContentPoolable::life() {
    return engine::ObjectPool::LifeOf(gameObject());
}

// A handle that yields no object, an object without this component and a copy already killed all
// give false.
bool ILiveContentPoolable::KillLife(const engine::PoolLife& life) {
    engine::GameObject* go = life.get();
    auto* content = go ? go->GetComponent<ILiveContentPoolable>() : nullptr;
    if (!content || !content->isAlive())
        return false;
    content->Kill();
    return true;
}

// A copy already killed skips the bookkeeping, so OnKill and the despawn event do not run twice,
// but it is still destroyed.
void ILiveContentPoolable::DestroyObj() {
    if (!killed)
        KillBookkeeping();
    engine::Destroy(&gameObject());
}

void ILiveContentPoolable::KillEverything() {
    // Listeners go first because each kill below raises OnContentChanged as the copy leaves its
    // buckets.
    for (auto& changed : OnContentChanged)
        changed.RemoveAllListeners();
    ILiveContent::KillEverything();
}

engine::Event<>::Token ILiveContentPoolable::AddListener(QueryID id, std::function<void()> action) {
    // None (-1) and Max (4) would index outside the array of four buckets.
    if (!IsBucket(id))
        return 0;
    return OnContentChanged[static_cast<size_t>(id)].AddListener(std::move(action));
}

void ILiveContentPoolable::RemoveListener(QueryID id, engine::Event<>::Token token) {
    if (IsBucket(id))
        OnContentChanged[static_cast<size_t>(id)].RemoveListener(token);
}
