#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Templates (prefabs): objects built by registered factories and kept inactive outside every scene.
// Copies are built afresh through the same factory; templates are read-only at run time.
class Templates final {
public:
    using Factory = std::function<void(GameObject& root)>;

    static void Register(std::string name, Factory factory);
    static bool Has(std::string_view name);
    // The template object itself, built on first use; throws for an unknown name.
    static GameObject& Get(std::string_view name);
    static GameObject* Find(std::string_view name);
    // Builds a fresh object through the named factory under `parent` (null: the active scene's root).
    // Inside a factory this nests one template in another; the result wakes with the outer build.
    static GameObject& Build(std::string_view name, Transform* parent = nullptr);
    // Registered names, in registration order.
    static std::vector<std::string> Names();
    static void Reset();
};

// A fresh copy of an object that a factory built (a template or a live copy), named "<name>(Clone)".
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
template <class T> T& Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject& copy = Instantiate(component.gameObject(), parent);
    auto* c = copy.GetComponent<T>();
    if (!c)
        throw std::logic_error("Instantiate: the copy of " + component.gameObject().name() +
                               " lacks the component asked for");
    return *c;
}

// Deferred destroy: the object is gone after this frame's updates, before drawing.
void Destroy(GameObject* go);
void Destroy(Component* c);
void DestroyImmediate(GameObject* go);
void DestroyImmediate(Component* c);

// Registers a factory from a static initialiser of the file that defines it.
struct TemplateRegistration {
    TemplateRegistration(std::string name, Templates::Factory factory) {
        Templates::Register(std::move(name), std::move(factory));
    }
};

} // namespace engine
