/*
 * Builds objects, links them into a scene and its transform tree, and calls ObjectLifecycle::Sync
 * after a change that can alter what is active. The transform is held twice, as an entry of
 * components_ and as the transform_ shortcut, so code that swaps it must update both.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) {
    setName(std::move(name));
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Components go in reverse order so later ones never outlive what they were added after.
    while (!components_.empty())
        components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A parent's scene wins over the active one, so the parent must already belong to a scene.
    Scene& scene = parent ? *parent->gameObject().scene() : SceneManager::ActiveOrDefault();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = scene.Adopt(std::move(owned), parent == nullptr);
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
    }
    // Comes after the parent link is set, because activeInHierarchy walks the parents.
    ObjectLifecycle::Sync(*go);
    return go;
}

bool GameObject::activeInHierarchy() const {
    if (!activeSelf_ || (scene_ && scene_->dormant_))
        return false;
    for (const Transform* p = transform_->parent(); p; p = p->parent())
        if (!p->gameObject().activeSelf_)
            return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    activeSelf_ = value;
    ObjectLifecycle::Sync(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    ++componentVersion_;
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        ObjectLifecycle::RegisterBehaviour(*b);
        ObjectLifecycle::Sync(*b, true);
    }
}

// Redirects the pointers that name the old transform: its entry among the siblings, each child's
// parent_, and transform_.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    t->CopyFrom(*transform_);
    auto& siblings = transform_->SiblingList();
    for (auto& s : siblings)
        if (s == transform_)
            s = t.get();
    for (Transform* child : transform_->children_)
        child->parent_ = t.get();
    Transform* old = transform_;
    transform_ = t.get();
    ++componentVersion_;
    // Overwriting the entry destroys the old transform, so this step comes last, after its
    // siblings and children have been read.
    for (auto& c : components_)
        if (c.get() == old)
            c = std::move(t);
}

std::string GameObject::HierarchyPath() const {
    std::string path = name();
    for (const Transform* p = transform_->parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

} // namespace engine
