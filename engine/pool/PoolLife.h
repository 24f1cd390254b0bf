#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {

// One life of a pooled copy, from a spawn to the despawn that ends it. Kept by whoever means to end
// that life later ("kill it only if it is still the same life"): once the copy went back to its
// pool, the handle is stale and stays stale through every later spawn of the same copy. For an
// object the pool did not make, the life is the object's own.
struct PoolLife {
    Ref<GameObject> copy;
    uint32_t spawn = 0;

    // True while the copy still lives the life the handle was taken in.
    bool IsCurrent() const;
    // The copy while the life lasts, else null.
    GameObject* get() const { return IsCurrent() ? copy.get() : nullptr; }
};

} // namespace engine
