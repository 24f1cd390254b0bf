#pragma once

#include <functional>

namespace engine {

class GameObject;

// The object pool's notice that an object went back into it (deactivated, kept for reuse).
// Subsystems that act on objects over time, such as tweens, drop what they hold on it.
class Despawn final {
public:
    static void Notify(GameObject& go);
    static void AddListener(std::function<void(GameObject&)> listener);
};

// Registers a despawn listener from a static initialiser.
struct DespawnListener {
    explicit DespawnListener(std::function<void(GameObject&)> listener) {
        Despawn::AddListener(std::move(listener));
    }
};

} // namespace engine
