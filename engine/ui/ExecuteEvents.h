#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameCall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <utility>
#include <vector>

namespace engine {

// Delivery of one kind of pointer event (a handler interface H) to objects.
struct ExecuteEvents final {
    // Whether the object has an enabled, active handler of kind H.
    template <class H> static bool CanHandle(const GameObject& go) {
        if (!go.activeInHierarchy())
            return false;
        for (const auto& c : go.components())
            if (dynamic_cast<H*>(c.get()) && IsLive(*c))
                return true;
        return false;
    }

    // The first object from `go` up the hierarchy that handles H, or null.
    template <class H> static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
            if (CanHandle<H>(t->gameObject()))
                return &t->gameObject();
        return nullptr;
    }

    // Calls every handler of kind H on the object itself; false when it has none.
    template <class H, class F> static bool Execute(GameObject* go, F call) {
        if (!go || !CanHandle<H>(*go))
            return false;
        std::vector<std::pair<Ref<Component>, H*>> handlers;
        for (const auto& c : go->components())
            if (auto* h = dynamic_cast<H*>(c.get()); h && IsLive(*c))
                handlers.emplace_back(c.get(), h);
        // A handler may destroy the ones after it.
        for (auto& [component, h] : handlers)
            if (Component* c = component.get())
                CallGame(c, H::kMessage, [&call, h] { call(*h); });
        return true;
    }

    // Executes on the handler found up the hierarchy; returns it, or null.
    template <class H, class F> static GameObject* ExecuteHierarchy(GameObject* go, F call) {
        GameObject* target = GetEventHandler<H>(go);
        Execute<H>(target, call);
        return target;
    }

private:
    static bool IsLive(const Component& c) {
        auto* b = dynamic_cast<const Behaviour*>(&c);
        return !b || b->enabled();
    }
};

} // namespace engine
