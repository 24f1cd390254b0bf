#pragma once

namespace engine {

// A component that hears when the object pool hands its object out or takes it back. Spawn comes
// after the object was activated (after its OnEnable), despawn before it is deactivated.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

} // namespace engine
