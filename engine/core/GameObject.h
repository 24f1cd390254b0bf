/*
 * Declares the scene node and defines the templates that add and find its components. AddComponent
 * builds the component, then hands it to ReplaceTransform or AttachComponent, which move it into
 * components_ and raise componentVersion_. Lookups scan components_ in order with dynamic_cast, so
 * asking for a base type also finds derived components. The tree searches repeat that scan along
 * the transform links, down to children or up to parents.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// A named node of a scene: a Transform, further components and children. Owned by its scene.
class GameObject final : public Object {
public:
    // A new active object in the active scene, or under `parent` (in the parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    // The reference goes stale when AddComponent installs another Transform kind, since the old
    // transform is destroyed then.
    Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Also false when an ancestor is inactive or the scene is dormant; computed by a walk up the
    // parents on each call.
    bool activeInHierarchy() const;
    void SetActive(bool value);

    // Set by the factory that built the object; Instantiate rebuilds copies through it.
    const std::string& templateName() const { return templateName_; }

    // Adds a component; a Transform kind replaces the current transform, keeping its values.
    template <class T> T* AddComponent();
    // The first match in the order of components_, or null when there is none.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added, replaced or removed, so callers may cache lookups.
    uint32_t componentVersion() const { return componentVersion_; }

    bool isDestroyPending() const { return destroyPending_; }
    bool wasEverActive() const { return everActive_; }

    // The object's path from its scene root ("Canvas/PopupShop/btnClose").
    std::string HierarchyPath() const;

private:
    friend class Scene;
    friend class ObjectLifecycle;
    friend class Templates;
    friend class LifecycleAccess;
    friend class SceneTeardown;
    explicit GameObject(std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);

    // Does not own: the constructor puts the transform first in components_, and ReplaceTransform
    // swaps the new one into the same entry.
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    // May be null; activeInHierarchy then leaves out the dormant test.
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    std::string templateName_;
    int layer_ = 0;
    uint32_t componentVersion_ = 0;
    // This object's own switch, kept apart from its ancestors' so that it survives their being
    // turned off and on.
    bool activeSelf_ = true;
    bool everActive_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;
};

// T is default-constructed, and gameObject_ is set only afterwards, so the constructor of T cannot
// reach its object or sibling components.
template <class T> T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    // Decided at compile time: an object has one transform, so a Transform kind takes the old
    // one's place instead of being appended.
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(owned));
    } else {
        AttachComponent(std::move(owned));
    }
    return raw;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()))
            return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()))
            out.push_back(t);
    return out;
}

// Depth first, with the object's own components before its children's. Without includeInactive an
// inactive object hides its whole subtree, as the search returns before it reaches the children.
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy())
        return nullptr;
    if (auto* t = GetComponent<T>())
        return t;
    for (Transform* child : transform_->children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

// Collects in the same depth-first order. If A has children B and C, B has child D, and each holds
// one T, the result is A, B, D, C; with B inactive and includeInactive false it is A, C.
template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy())
        return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : transform_->children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

// Starts at this object itself, so its own component wins over a parent's. Active state is not
// looked at.
template <class T> T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>())
            return c;
    return nullptr;
}

// This and the forwards below need an attached component, because they go through gameObject_.
// They are defined here since their bodies need the complete GameObject type.
template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

} // namespace engine
