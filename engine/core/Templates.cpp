/*
 * Keeps named factories and runs them in two ways. Find builds one shared object per name in a
 * dormant store scene and caches it, while Build makes a fresh object under the given parent on
 * each call. Instantiate reads the name recorded in templateName_, reruns that factory and carries
 * over the original's name and, for a live original, its active flag. Other changes made to a live
 * object since it was built therefore do not reach its copies.
 */
#include "engine/core/Templates.h"

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/SceneManager.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct TemplateState {
    std::map<std::string, Templates::Factory, std::less<>> factories;
    std::vector<std::string> order;
    std::map<std::string, Ref<GameObject>, std::less<>> built;
    std::unique_ptr<Scene> store;
};

TemplateState& State() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* state = new TemplateState();
    return *state;
}

Scene& Store() {
    auto& s = State();
    if (!s.store) {
        s.store = std::make_unique<Scene>("(templates)");
        s.store->MarkDormant();
    }
    return *s.store;
}

const Templates::Factory& FactoryOf(std::string_view name) {
    auto& s = State();
    auto it = s.factories.find(name);
    if (it == s.factories.end())
        throw std::logic_error("no template named '" + std::string(name) + "' is registered");
    return it->second;
}

} // namespace

void Templates::Register(std::string name, Factory factory) {
    auto& s = State();
    // Must run before the assignment below, which inserts the name. Registering a name again swaps
    // the factory but keeps its place in the order, and a template already built from the old
    // factory stays cached until Reset.
    if (!s.factories.contains(name))
        s.order.push_back(name);
    s.factories[std::move(name)] = std::move(factory);
}

bool Templates::Has(std::string_view name) {
    return State().factories.contains(name);
}

GameObject& Templates::Get(std::string_view name) {
    if (GameObject* go = Find(name))
        return *go;
    throw std::logic_error("no template named '" + std::string(name) + "' is registered");
}

GameObject* Templates::Find(std::string_view name) {
    auto& s = State();
    if (auto it = s.built.find(name); it != s.built.end() && it->second)
        return it->second.get();
    if (!Has(name))
        return nullptr;
    const auto& factory = FactoryOf(name);
    Scene& store = Store();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::string(name)));
    GameObject* go = store.Adopt(std::move(owned), true);
    go->templateName_ = std::string(name);
    {
        BuildScope scope;
        factory(*go);
    }
    // Cached only after the factory has returned, so a factory must not look up its own template:
    // the lookup would miss and start another build.
    s.built[std::string(name)] = Ref<GameObject>(go);
    return go;
}

GameObject& Templates::Build(std::string_view name, Transform* parent) {
    // Looked up first, so an unknown name throws before an object is created.
    const auto& factory = FactoryOf(name);
    BuildScope scope;
    GameObject* go = GameObject::Create(std::string(name), parent);
    go->templateName_ = std::string(name);
    factory(*go);
    return *go;
}

std::vector<std::string> Templates::Names() {
    return State().order;
}

void Templates::Reset() {
    auto& s = State();
    // Factories and their order stay registered, so the next Find builds each template again in a
    // new store.
    s.built.clear();
    s.store.reset();
}

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    if (original.templateName().empty())
        throw std::logic_error("Instantiate: " + original.name() + " was not built by a registered factory");
    // Spans the build, the rename and the active flag, so the copy wakes with all three in place.
    // Copying "Coin(Clone)" gives "Coin(Clone)(Clone)".
    BuildScope scope;
    GameObject& copy = Templates::Build(original.templateName(), parent);
    copy.setName(original.name() + "(Clone)");
    // A copy of the template keeps the active state its factory set; a copy of a live object takes
    // over that object's own flag.
    bool isTemplate =
        original.scene() && original.scene() == Templates::Find(original.templateName())->scene();
    if (!isTemplate)
        copy.SetActive(original.activeSelf());
    return copy;
}

GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    // Held until the pose is set, so the copy does not wake at the factory's position.
    BuildScope scope;
    GameObject& copy = Instantiate(original, parent);
    copy.transform().SetPosition(position);
    copy.transform().SetRotation(rotation);
    return copy;
}

void Destroy(GameObject* go) {
    if (go)
        ObjectLifecycle::Destroy(*go);
}
void Destroy(Component* c) {
    if (c)
        ObjectLifecycle::Destroy(*c);
}
void DestroyImmediate(GameObject* go) {
    if (go)
        ObjectLifecycle::DestroyImmediate(*go);
}
void DestroyImmediate(Component* c) {
    if (c)
        ObjectLifecycle::DestroyImmediate(*c);
}

} // namespace engine
