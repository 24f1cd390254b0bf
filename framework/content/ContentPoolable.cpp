/*
 * Fills a content registry from data and decides how its copies are made. The registered template
 * reads template names from JSON and looks each one up. Initialize then adds an index by item id
 * to the base class's index by name, and Emit by id uses it to find a template for the base
 * class's Emit.
 */
#include "framework/content/ContentPoolable.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/pool/ObjectPool.h"

#include <string>

namespace Talven::GameCore {
namespace {

// The registry's template list is data: template names in registry order, each built by the
// factory registered under that name.
engine::TemplateRegistration contentTemplate("ContentPoolable", [](engine::GameObject& root) {
    auto* registry = root.AddComponent<ContentPoolable>();
    const nlohmann::json* data = engine::Resources::LoadJson("Manager/Content");
    if (!data || !data->is_object() || !data->contains("cItems") || !(*data)["cItems"].is_array())
        return;
    for (const auto& entry : (*data)["cItems"]) {
        std::string name = entry.is_object() ? entry.value("item", std::string()) : std::string();
        engine::GameObject* item = engine::Templates::Find(name);
        if (!item)
            engine::Debug::LogWarning("Manager/Content: no template named '" + name + "'");
        // A name without a template still adds an entry; Initialize drops it later.
        Content::Item& added = registry->cItems.emplace_back(item);
        if (entry.is_object())
            added.path = entry.value("path", std::string());
    }
});

} // namespace

void ContentPoolable::Initialize() {
    // The base class must run first: it removes empty entries, so the loop below can use each item
    // unchecked. When two templates share an id, try_emplace keeps the earlier one.
    Content::Initialize();
    byId.clear();
    for (const Item& entry : cItems)
        if (auto* item = entry.item->GetComponent<Mirel_Game::Item>())
            byId.try_emplace(item->id, entry.item);
}

engine::GameObject* ContentPoolable::Spawn(engine::GameObject& original) {
    // The template's own components decide between the pool and a fresh instance.
    if (original.GetComponent<ILiveContentPoolable>())
        return &engine::ObjectPool::Spawn(original);
    return &engine::Instantiate(original);
}

Mirel_Game::Item* ContentPoolable::Emit(ItemID id) {
    // The main registry may be of another kind; the cast then gives null and nothing is spawned.
    auto* registry = dynamic_cast<ContentPoolable*>(Ready());
    if (!registry)
        return nullptr;
    auto it = registry->byId.find(id);
    if (it == registry->byId.end() || !it->second) {
        engine::Debug::LogError("No content template carries the item id " + ToString(id));
        return nullptr;
    }
    return Content::Emit(it->second->GetComponent<Mirel_Game::Item>());
}

} // namespace Talven::GameCore
