#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Progress of an asynchronous scene load. With allowSceneActivation false, progress stops at 0.9.
class AsyncOperation final {
public:
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    int64_t requestedFrame_ = 0;
};

// Named scenes built by registered builders, loaded one at a time (single mode) beside the
// keep-alive scene that holds the objects marked to survive loads.
class SceneManager final {
public:
    using Builder = std::function<void(Scene&)>;

    // A builder fills a fresh scene with its objects; they wake once the builder returns.
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // The scene the application opens on.
    static void SetStartScene(std::string name);
    static const std::string& startScene();

    // Replaces the loaded scene at once (start of the run, tests).
    static void LoadScene(const std::string& name);
    // Starts a single-mode load that completes at the start of a later frame; the current scene
    // may be loaded again. Unknown names log an error and give an operation that never finishes.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // The runtime's step: finishes the loads requested in earlier frames.
    static void ProcessLoads();

    static Scene* GetActiveScene();
    // The active scene, created empty when nothing is loaded yet.
    static Scene& ActiveOrDefault();
    static Scene& keepAliveScene();
    // The active scene first, then the keep-alive scene.
    static std::vector<Scene*> loadedScenes();

    static inline Event<Scene&> sceneLoaded;
    static inline Event<Scene&> sceneUnloaded;

    // Unloads everything (end of the run); objects get OnDisable and OnDestroy.
    static void UnloadAll();

private:
    static void Unload(Scene& scene);
};

// Registers a scene builder from a static initialiser of the file that defines it.
struct SceneRegistration {
    SceneRegistration(std::string name, SceneManager::Builder builder, bool isStartScene = false);
};

// Moves a root object (with its children) into the keep-alive scene.
void DontDestroyOnLoad(GameObject& go);

namespace detail {
void ForEachLoadedObject(bool includeInactive, const std::function<bool(GameObject&)>& visit);
}

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::ForEachLoadedObject(includeInactive, [&](GameObject& go) {
        for (auto* c : go.GetComponents<T>()) {
            found = c;
            return false;
        }
        return true;
    });
    return found;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    detail::ForEachLoadedObject(includeInactive, [&](GameObject& go) {
        for (auto* c : go.GetComponents<T>())
            out.push_back(c);
        return true;
    });
    return out;
}

// Finds an active object by hierarchy path ("Scene/Root/Child", "Root/Child") or, when the text has
// no '/', by a name that only one active object carries.
GameObject* FindByPath(std::string_view path, std::string* error = nullptr);

} // namespace engine
