#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Reuses copies of templates. Spawn hands out a stored copy of the template (or builds one through
// Instantiate), activates it and tells its IPoolable components; Despawn tells them, deactivates
// the copy and keeps it for the next Spawn. Each scene has its own pool, made on first use:
// stored copies wait, inactive, under it and go with the scene, like everything it handed out.
class ObjectPool final : public Behaviour {
public:
    // The pool of the active scene, made on first use.
    static ObjectPool& Get();

    // A copy at the template's own position, rotation and scale, with no parent.
    static GameObject& Spawn(const GameObject& original);
    static GameObject& Spawn(const GameObject& original, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
    // A copy that this scene's pool handed out goes back into it. Anything else is destroyed,
    // a copy already back in the pool included, so a copy is despawned once per spawn.
    static void Despawn(GameObject& copy);
    static bool IsSpawned(const GameObject& copy);

    // Builds copies ahead, without waking them, until `count` wait for the template.
    void Preload(const GameObject& original, int count);
    int CountStored(const GameObject& original) const;

    void Awake() override;

private:
    struct Pool {
        std::vector<Ref<GameObject>> stored;
    };

    GameObject& SpawnCopy(const GameObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent);
    bool TakeBack(GameObject& copy);
    void Forget(const GameObject& copy);
    Transform& Store();

    // By the template's instance id.
    std::unordered_map<int, Pool> pools_;
    // Copies handed out: copy's instance id -> template's instance id.
    std::unordered_map<int, int> spawned_;
    Ref<GameObject> store_;
};

} // namespace engine
