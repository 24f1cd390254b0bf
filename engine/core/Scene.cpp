/*
 * Holds a scene's objects in a map from raw pointer to owner, and its root order in a separate
 * list. The two are updated separately, so moving an object between scenes means changing both.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Remains.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    roots_.clear();
    // Unlink the hierarchy first: no object then points at another while they go.
    for (auto& [go, owned] : owned_) {
        go->transform().parent_ = nullptr;
        go->transform().children_.clear();
    }
    for (auto& [go, owned] : owned_) {
        // Remains kept for their exits must not name this scene once it is gone.
        go->scene_ = nullptr;
        Remains::Keep(owned);
    }
    owned_.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (Transform* t : roots_)
        out.push_back(&t->gameObject());
    return out;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> go, bool asRoot) {
    GameObject* raw = go.get();
    raw->scene_ = this;
    owned_.emplace(raw, std::move(go));
    if (asRoot)
        roots_.push_back(&raw->transform());
    return raw;
}

// Returns null if this scene does not own the object. Children stay owned here.
std::unique_ptr<GameObject> Scene::Release(GameObject& go) {
    auto it = owned_.find(&go);
    if (it == owned_.end())
        return nullptr;
    auto owned = std::move(it->second);
    owned_.erase(it);
    std::erase(roots_, &go.transform());
    go.scene_ = nullptr;
    return owned;
}

// Moves ownership only, so the caller updates both root lists, as DontDestroyOnLoad does. The
// object must already be owned by the scene it names.
void Scene::MoveTree(GameObject& go, Scene& target) {
    Scene* from = go.scene_;
    if (from == &target)
        return;
    auto it = from->owned_.find(&go);
    auto owned = std::move(it->second);
    from->owned_.erase(it);
    go.scene_ = &target;
    target.owned_.emplace(&go, std::move(owned));
    for (Transform* c : go.transform().children_)
        MoveTree(c->gameObject(), target);
}

void Scene::AddRoot(GameObject& go, int index) {
    auto& t = go.transform();
    // Removed first, so an existing root moves instead of appearing twice and the index counts
    // without it: in A, B, C, adding A at 1 gives B, A, C.
    std::erase(roots_, &t);
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(&t);
    else
        roots_.insert(roots_.begin() + index, &t);
}

void Scene::RemoveRoot(GameObject& go) {
    std::erase(roots_, &go.transform());
}

} // namespace engine
