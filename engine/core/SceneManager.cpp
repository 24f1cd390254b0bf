/*
 * Builds scenes from registered functions and holds at most one active scene, plus a keep-alive
 * scene that outlasts scene changes. LoadScene swaps the active scene at once, while
 * LoadSceneAsync queues a request that ProcessLoads carries out in a later frame. Both ways of
 * unloading go through SceneTeardown before the scene itself is deleted. The rest walks the loaded
 * scenes, active one first, to visit objects or find one by name or path.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameCall.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include <map>
#include <span>
#include <stdexcept>

namespace engine {
namespace {

struct SceneState {
    // The transparent comparison lets IsRegistered look up a string_view without building a
    // string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string startScene;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> keepAlive;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
};

SceneState& State() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* state = new SceneState();
    return *state;
}

// Lists a parent before its children. The entries are Refs so that each teardown pass can test
// them again after callbacks have run.
void Collect(GameObject& go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(go);
    for (Transform* c : go.transform().children())
        Collect(c->gameObject(), out);
}

} // namespace

class SceneTeardown {
public:
    // The controller's objects first, then the rest of the scene in hierarchy order: all disabled,
    // then all destroyed.
    static void Run(Scene& scene) {
        std::vector<Ref<GameObject>> order;
        GameObject* controller = scene.controller();
        if (controller)
            Collect(*controller, order);
        // A controller that is itself a root was collected above and must not be listed twice.
        for (GameObject* root : scene.GetRootGameObjects())
            if (root != controller)
                Collect(*root, order);
        // Every listed object is marked before the first callback, so code run by the passes below
        // finds the flag set whichever object it looks at.
        for (auto& r : order)
            if (r)
                r->destroying_ = true;
        for (auto& r : order)
            if (r)
                LifecycleAccess::DisableForDestroy(*r);
        for (auto& r : order)
            if (r)
                LifecycleAccess::CallOnDestroy(*r);
    }
};

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    return State().builders.contains(name);
}

void SceneManager::SetStartScene(std::string name) {
    State().startScene = std::move(name);
}

const std::string& SceneManager::startScene() {
    return State().startScene;
}

// The emptied Scene stays alive; the caller deletes it.
void SceneManager::Unload(Scene& scene) {
    SceneTeardown::Run(scene);
    ObjectLifecycle::FlushDestroys();
}

void SceneManager::LoadScene(const std::string& name) {
    auto& s = State();
    auto it = s.builders.find(name);
    // Checked before the unload, so an unknown name leaves the active scene untouched.
    if (it == s.builders.end())
        throw std::logic_error("LoadScene: no scene named '" + name + "' is registered");
    if (s.active) {
        Scene& old = *s.active;
        Unload(old);
        // Raised while the old scene still exists, because handlers receive a reference to it.
        CallGame(nullptr, "sceneUnloaded", [&old] { sceneUnloaded.Invoke(old); });
        s.active.reset();
    }
    // Made active before its builder runs, so ActiveOrDefault already returns the new scene to
    // code called by the builder.
    s.active = std::make_unique<Scene>(name);
    Scene& scene = *s.active;
    {
        // The inner block ends this scope before sceneLoaded is raised.
        BuildScope scope;
        it->second(scene);
    }
    CallGame(nullptr, "sceneLoaded", [&scene] { sceneLoaded.Invoke(scene); });
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    op->requestedFrame_ = Time::frameCount;
    // LoadScene throws for an unknown name; here it is logged, and the operation returned is never
    // queued, so ProcessLoads will not complete it.
    if (!IsRegistered(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return op;
    }
    State().loads.push_back(op);
    return op;
}

void SceneManager::ProcessLoads() {
    auto& loads = State().loads;
    for (size_t i = 0; i < loads.size();) {
        // This copy keeps the operation alive after it is erased from the list.
        auto op = loads[i];
        // A load requested in frame 10 runs in frame 11 at the earliest, including one requested
        // by a scene being loaded in this loop.
        if (op->requestedFrame_ >= Time::frameCount) {
            ++i;
            continue;
        }
        op->progress = 0.9f;
        // A held load stays queued at 0.9 and does not block those behind it.
        if (!op->allowSceneActivation) {
            ++i;
            continue;
        }
        // Erased before loading, since the load runs game code that may queue more. The index
        // stays put because the next entry slides into its place.
        loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(i));
        LoadScene(op->sceneName_);
        op->progress = 1.f;
        op->isDone = true;
    }
}

Scene* SceneManager::GetActiveScene() {
    return State().active.get();
}

// The fallback scene is created empty, with no builder run and no sceneLoaded event.
Scene& SceneManager::ActiveOrDefault() {
    auto& s = State();
    if (!s.active)
        s.active = std::make_unique<Scene>("Untitled");
    return *s.active;
}

Scene& SceneManager::keepAliveScene() {
    auto& s = State();
    if (!s.keepAlive)
        s.keepAlive = std::make_unique<Scene>("DontDestroyOnLoad");
    return *s.keepAlive;
}

std::vector<Scene*> SceneManager::loadedScenes() {
    std::vector<Scene*> out;
    if (auto* a = State().active.get())
        out.push_back(a);
    if (auto* k = State().keepAlive.get())
        out.push_back(k);
    return out;
}

void SceneManager::UnloadAll() {
    auto& s = State();
    // Dropped first, so no queued load remains once the scenes are gone. Unlike LoadScene, this
    // raises no sceneUnloaded.
    s.loads.clear();
    if (s.active) {
        Unload(*s.active);
        s.active.reset();
    }
    if (s.keepAlive) {
        Unload(*s.keepAlive);
        s.keepAlive.reset();
    }
    ObjectLifecycle::FlushDestroys();
}

void DontDestroyOnLoad(GameObject& go) {
    if (go.transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects: " + go.name());
        return;
    }
    Scene& keep = SceneManager::keepAliveScene();
    if (go.scene() == &keep)
        return;
    // Must precede MoveTree, which changes the scene that go.scene() returns but leaves the root
    // lists alone.
    go.scene()->RemoveRoot(go);
    Scene::MoveTree(go, keep);
    keep.AddRoot(go);
}

namespace detail {

namespace {
// Returns false to end the whole walk. When inactive objects are left out, an inactive one also
// hides everything below it.
bool Visit(GameObject& go, bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    if (!includeInactive && !go.activeInHierarchy())
        return true;
    if (!visit(go))
        return false;
    // Loops over a copy, so a visit may change the child list.
    for (Transform* c : std::vector<Transform*>(go.transform().children()))
        if (!Visit(c->gameObject(), includeInactive, visit))
            return false;
    return true;
}
} // namespace

void ForEachLoadedObject(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    for (Scene* scene : SceneManager::loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            if (!Visit(*root, includeInactive, visit))
                return;
}

} // namespace detail

namespace {

// Follows every child with the right name, since siblings may share one.
void MatchPath(GameObject& at, std::span<const std::string_view> rest, std::vector<GameObject*>& out) {
    if (rest.empty()) {
        out.push_back(&at);
        return;
    }
    for (Transform* c : at.transform().children())
        if (c->name() == rest.front())
            MatchPath(c->gameObject(), rest.subspan(1), out);
}

// Returns at least one part, and keeps empty ones: "a//b" gives "a", "" and "b". The parts point
// into the path's text, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (true) {
        size_t slash = path.find('/');
        parts.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        path = path.substr(slash + 1);
    }
    return parts;
}

} // namespace

// Succeeds only when exactly one active object matches. Otherwise it returns null and, if error is
// given, says whether the matches were several, inactive or none.
GameObject* FindByPath(std::string_view path, std::string* error) {
    auto fail = [&](std::string message) -> GameObject* {
        if (error)
            *error = std::move(message);
        return nullptr;
    };
    std::vector<GameObject*> found;
    // A bare name matches at any depth; a path with a slash has to start at a root.
    if (path.find('/') == std::string_view::npos) {
        detail::ForEachLoadedObject(true, [&](GameObject& go) {
            if (go.name() == path)
                found.push_back(&go);
            return true;
        });
    } else {
        auto parts = SplitPath(path);
        std::span<const std::string_view> all(parts);
        for (Scene* scene : SceneManager::loadedScenes()) {
            // The first part may name the scene. For "Main/Canvas/Title", the scene called Main
            // looks for a root Canvas with a child Title, while other scenes look for a root
            // called Main.
            bool sceneNamed = scene->name() == parts.front() && parts.size() > 1;
            auto rest = sceneNamed ? all.subspan(1) : all;
            for (GameObject* root : scene->GetRootGameObjects())
                if (root->name() == rest.front())
                    MatchPath(*root, rest.subspan(1), found);
        }
    }
    std::vector<GameObject*> active;
    for (GameObject* go : found)
        if (go->activeInHierarchy())
            active.push_back(go);
    if (active.size() == 1)
        return active.front();
    if (active.size() > 1)
        return fail(std::to_string(active.size()) + " active objects match '" + std::string(path) +
                    "'; give its full path");
    if (!found.empty())
        return fail(std::string("'").append(path).append("' is inactive"));
    return fail("no object matches '" + std::string(path) + "'");
}

SceneRegistration::SceneRegistration(std::string name, std::function<void(Scene&)> builder,
                                     bool isStartScene) {
    // Copies the name, so this has to come before the move below.
    if (isStartScene)
        SceneManager::SetStartScene(name);
    SceneManager::Register(std::move(name), std::move(builder));
}

} // namespace engine
