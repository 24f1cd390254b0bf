#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/pool/PoolLife.h"

namespace engine {

// Reuses copies of templates. Spawn activates a stored copy (or builds one through the template's
// factory) and notifies it; Despawn notifies and deactivates a copy the pool spawned and keeps it
// for the next Spawn of the same template. Stored copies live at their scene's root and go with
// their scene. Not to be called from inside a factory.
class ObjectPool final {
public:
    // The copy stands at the template's position, rotation and scale, with no parent.
    static GameObject& Spawn(const GameObject& original);
    // The copy stands at the position and rotation under `parent` (null: none), template-scaled.
    static GameObject& Spawn(const GameObject& original, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
    // A copy the pool spawned goes back to the pool; a copy already stored stays as it is; any
    // other object is destroyed.
    static void Despawn(GameObject& go);
    static bool IsSpawned(const GameObject& go);
    // The life the copy lives now: a later Despawn through it ends only this spawn.
    static PoolLife LifeOf(GameObject& go);
    static bool IsCurrent(const PoolLife& life);
    // Despawns the copy only while it still lives that life; true when it did. A stale handle
    // (the copy was despawned since, and perhaps spawned again) does nothing.
    static bool Despawn(const PoolLife& life);
    // Builds copies ahead, inactive and not yet woken, until `count` wait for the template.
    static void Preload(const GameObject& original, int count);
    // Copies of that template waiting for reuse.
    static int StoredCount(const GameObject& original);
    static void Reset();
};

} // namespace engine
