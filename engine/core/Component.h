#pragma once

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Anything attached to a GameObject. Its name is its object's name.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    const std::string& name() const override;
    void setName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Extra text for the hierarchy dump (UI elements give their text, state, sprite, fill).
    virtual std::string DumpInfo() const { return {}; }

private:
    friend class GameObject;
    GameObject* gameObject_ = nullptr;
};

} // namespace engine
