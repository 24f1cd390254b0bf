#pragma once

namespace engine {

// Components of a pooled copy that implement this hear the pool's notifications: OnSpawn once the
// copy is active for a new use, OnDespawn before it is put away.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

} // namespace engine
