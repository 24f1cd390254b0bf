#pragma once

#include "framework/content/ILiveContent.h"
#include "framework/content/MonoBehaviourAssistant.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Talven::GameCore {

// The content registry: an ordered list of templates, indexed by name once, from which every live
// copy of the game is spawned. Its operations are static and work on `main`, the newest registry.
// A wrong reference, name or type throws std::invalid_argument and spawns nothing.
class Content : public MonoBehaviourAssistant<Content> {
public:
    struct Item {
        explicit Item(engine::GameObject* item_) : item(item_) {}
        engine::Ref<engine::GameObject> item;
        std::string path;
    };

    static constexpr const char* wrongReference =
        "This is a wrong reference. Use only original references from Content manager or instances which "
        "was created by original reference.";
    static constexpr const char* wrongName =
        "This is a wrong name. Content manager dosn't contain anything like this.";
    static constexpr const char* wrongType = "The ref type must be assignable from ILiveContent";

    // The registered templates in registry order; set with the data, before the registry wakes.
    std::vector<Item> cItems;
    // Template name -> template, built by Initialize.
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> content;

    bool IsInitialized() const { return initialized; }

    // Drops missing entries for good, then indexes the templates by name. A duplicate name throws
    // and leaves the registry uninitialised, so every later lookup tries again and fails the same way.
    virtual void Initialize();
    // Makes the object a copy is spawned into.
    virtual engine::GameObject* Spawn(engine::GameObject& original) = 0;

    void Awake() override;

    // Fixes the number format of the process to the invariant rules; runs when the program loads.
    static void StartRuntime();

    static engine::GameObject* GetPrefab(std::string_view name);
    template <class T> static T* GetPrefab(std::string_view name);
    // The T components of the templates in registry order, without those lacking a T, then
    // without those that fail the condition (none: keep all).
    template <class T> static std::vector<T*> GetPrefabList(const std::function<bool(T&)>& condition = {});
    template <class T> static T* GetPrefab(const std::function<bool(T&)>& condition);

    // A live copy of the reference's template (null reference: the first template with a T; a live
    // copy: its own template; otherwise the reference must be a registered template).
    template <class T>
    requires std::is_base_of_v<ILiveContent, T>
    static T* Emit(T* reference);
    static ILiveContent* Emit(std::string_view name);
    template <class T> static T* Emit(std::string_view name);
    // A live copy of the first template under that name (any name when empty) that has a T; the
    // copy is named after its template.
    template <class T> static T* Emit(std::type_identity<T> type, std::string_view name = {});

    // A plain clone, neither named nor linked nor on the live list; null for an unknown name.
    static engine::GameObject* GetItem(std::string_view name);
    static engine::GameObject* GetItem(std::string_view name, engine::Vector3 position);
    static engine::GameObject* GetItem(std::string_view name, engine::Vector3 position,
                                       engine::Quaternion rotation);
    template <class T> static T* GetItem();
    template <class T> static T* GetItem(std::string_view name);
    template <class T> static T* GetItem(std::string_view name, engine::Vector3 position);

protected:
    bool initialized = false;

    // The main registry, initialised; null when there is none.
    static Content* Ready();
    engine::GameObject* FindTemplate(std::string_view name) const;
    static void Link(ILiveContent& copy, engine::GameObject& original, std::string_view name);
};

template <class T> T* Content::GetPrefab(std::string_view name) {
    engine::GameObject* go = GetPrefab(name);
    return go ? go->GetComponent<T>() : nullptr;
}

template <class T> std::vector<T*> Content::GetPrefabList(const std::function<bool(T&)>& condition) {
    std::vector<T*> out;
    Content* registry = Ready();
    if (!registry)
        return out;
    for (const Item& entry : registry->cItems)
        if (engine::GameObject* go = entry.item.get())
            if (T* c = go->GetComponent<T>())
                out.push_back(c);
    if (condition)
        std::erase_if(out, [&](T* c) { return !condition(*c); });
    return out;
}

template <class T> T* Content::GetPrefab(const std::function<bool(T&)>& condition) {
    Content* registry = Ready();
    if (!registry)
        return nullptr;
    for (const Item& entry : registry->cItems)
        if (engine::GameObject* go = entry.item.get())
            if (T* c = go->GetComponent<T>(); c && (!condition || condition(*c)))
                return c;
    return nullptr;
}

template <class T>
requires std::is_base_of_v<ILiveContent, T> T* Content::Emit(T* reference) {
    Content* registry = Ready();
    if (!registry)
        return nullptr;
    engine::GameObject* original = nullptr;
    if (!reference) {
        T* first = GetPrefab<T>(std::function<bool(T&)>{});
        if (!first)
            return nullptr;
        original = &first->gameObject();
    } else if (engine::GameObject* own = reference->original()) {
        original = own;
    } else {
        for (const auto& [name, go] : registry->content)
            if (go.get() == &reference->gameObject())
                original = go.get();
        if (!original)
            throw std::invalid_argument(wrongReference);
    }
    engine::GameObject* clone = registry->Spawn(*original);
    T* copy = clone ? clone->GetComponent<T>() : nullptr;
    if (!copy)
        return nullptr;
    Link(*copy, *original, original->name());
    return copy;
}

template <class T> T* Content::Emit(std::string_view name) {
    static_assert(std::is_base_of_v<ILiveContent, T>, "live copies carry an ILiveContent");
    Content* registry = Ready();
    if (!registry)
        return nullptr;
    engine::GameObject* original = registry->FindTemplate(name);
    if (!original)
        throw std::invalid_argument(wrongName);
    T* copy = GetItem<T>(name);
    if (!copy)
        return nullptr;
    Link(*copy, *original, name);
    return copy;
}

template <class T> T* Content::Emit(std::type_identity<T>, std::string_view name) {
    Content* registry = Ready();
    if (!registry)
        return nullptr;
    if (!name.empty() && !registry->FindTemplate(name))
        throw std::invalid_argument(wrongName);
    if constexpr (!std::is_base_of_v<ILiveContent, T>) {
        throw std::invalid_argument(wrongType);
    } else {
        // The index in the order it was built, which is registry order, not the order of the names.
        for (const Item& entry : registry->cItems) {
            engine::GameObject* go = entry.item.get();
            if (!go || (!name.empty() && go->name() != name) || !go->template GetComponent<T>())
                continue;
            engine::GameObject* clone = registry->Spawn(*go);
            T* copy = clone ? clone->GetComponent<T>() : nullptr;
            if (!copy)
                return nullptr;
            Link(*copy, *go, go->name());
            return copy;
        }
        return nullptr;
    }
}

template <class T> T* Content::GetItem() {
    T* first = GetPrefab<T>(std::function<bool(T&)>{});
    if (!first)
        return nullptr;
    engine::GameObject* clone = Ready()->Spawn(first->gameObject());
    return clone ? clone->GetComponent<T>() : nullptr;
}

template <class T> T* Content::GetItem(std::string_view name) {
    engine::GameObject* go = GetItem(name);
    return go ? go->GetComponent<T>() : nullptr;
}

template <class T> T* Content::GetItem(std::string_view name, engine::Vector3 position) {
    engine::GameObject* go = GetItem(name, position);
    return go ? go->GetComponent<T>() : nullptr;
}

} // namespace Talven::GameCore
