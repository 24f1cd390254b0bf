/*
 * Keeps deleted components and objects in memory while something still holds them. Hold lists a
 * component; deleting code offers its owning pointer to Keep, which takes it only if a listed
 * component is involved; Release unlists the component and frees whatever no listed one needs.
 */
#include "engine/core/Remains.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectLifecycle.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct RemainsState {
    std::vector<Component*> held;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Component>> components;
};

RemainsState& State() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* state = new RemainsState();
    return *state;
}

bool IsHeld(const Component* c) {
    const auto& held = State().held;
    return std::find(held.begin(), held.end(), c) != held.end();
}

} // namespace

// Does at once what cannot wait for the late destructor: the behaviour leaves the registry and
// handles read null.
void Remains::Retire(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c))
        ObjectLifecycle::UnregisterBehaviour(*b);
    static_cast<Object&>(c).Retire();
}

void Remains::Hold(Component& c) {
    // Holds are not counted: one Release ends any number of them.
    if (!IsHeld(&c))
        State().held.push_back(&c);
}

void Remains::Release(Component& c) {
    auto& s = State();
    std::erase(s.held, &c);
    // A component is let go before the object it was on, which it still names.
    std::erase_if(s.components, [](const auto& owned) { return !IsHeld(owned.get()); });
    // With two held components on one object, the first release leaves the object and the second
    // frees it.
    std::erase_if(s.objects, [&s](const auto& owned) {
        return std::none_of(s.held.begin(), s.held.end(),
                            [&owned](const Component* h) { return &h->gameObject() == owned.get(); });
    });
}

bool Remains::Keep(std::unique_ptr<GameObject>& go) {
    auto& s = State();
    if (!go || std::none_of(s.held.begin(), s.held.end(),
                            [&go](const Component* h) { return &h->gameObject() == go.get(); }))
        return false;
    // All components are retired, held or not, since they stay in memory with their object.
    for (const auto& c : go->components())
        Retire(*c);
    static_cast<Object&>(*go).Retire();
    s.objects.push_back(std::move(go));
    return true;
}

bool Remains::Keep(std::unique_ptr<Component>& c) {
    if (!c || !IsHeld(c.get()))
        return false;
    Retire(*c);
    State().components.push_back(std::move(c));
    return true;
}

} // namespace engine
