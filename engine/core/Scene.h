#pragma once

#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: owns its objects and keeps its root objects in order.
class Scene final {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t objectCount() const { return owned_.size(); }

    // The scene's controller is disabled first when the scene unloads.
    void SetController(GameObject* go) { controller_ = go; }
    GameObject* controller() const { return controller_.get(); }

    // For the templates' store: nothing in a dormant scene is ever active in the hierarchy.
    void MarkDormant() { dormant_ = true; }

private:
    friend class GameObject;
    friend class Transform;
    friend class ObjectLifecycle;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject& go);
    friend class Templates;
    friend class LifecycleAccess;
    friend class SceneTeardown;

    GameObject* Adopt(std::unique_ptr<GameObject> go, bool asRoot);
    std::unique_ptr<GameObject> Release(GameObject& go);
    // Moves an object and its descendants into `target`.
    static void MoveTree(GameObject& go, Scene& target);
    void AddRoot(GameObject& go, int index = -1);
    void RemoveRoot(GameObject& go);

    std::string name_;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned_;
    std::vector<class Transform*> roots_;
    Ref<GameObject> controller_;
    bool dormant_ = false;
};

} // namespace engine
