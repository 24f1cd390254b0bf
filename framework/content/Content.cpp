/*
 * Keeps the index of templates and hands out copies by name. The index is built when the registry
 * wakes, or sooner if a lookup reaches Ready first. Emit links its copies to their template and
 * lists them as live, while GetItem returns plain copies. How a copy comes into being is left to
 * the Spawn of the derived class.
 */
#include "framework/content/Content.h"

#include "engine/core/Debug.h"

#include <clocale>
#include <locale>

namespace Talven::GameCore {
namespace {

// Before the first scene, like every other start-up step of the content library.
const bool runtimeStarted = (Content::StartRuntime(), true);

} // namespace

void Content::StartRuntime() {
    // The new global C++ locale reaches only streams made afterwards. With both settings, numbers
    // are read and written as "1.5" whatever the system's language.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

void Content::Awake() {
    try {
        Initialize();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

// A second template of one name is left out with one error line, so that one slip in the data
// cannot stop every spawn of the game.
void Content::Initialize() {
    // Empty references must go first, because the next pass asks each entry for its name.
    std::erase_if(cItems, [](const Item& entry) { return !entry.item; });
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> built;
    // emplace refuses a name it already holds, so the first entry stays and a later one leaves
    // cItems as well. The list and the index thus agree: A, B, A becomes A, B.
    std::erase_if(cItems, [&built](const Item& entry) {
        const std::string& name = entry.item->name();
        if (built.emplace(name, entry.item).second)
            return false;
        engine::Debug::LogError("Content: a second template named '" + name + "' is left out");
        return true;
    });
    content = std::move(built);
    // Set last, so an exception on the way leaves the flag false and the next Ready tries again.
    initialized = true;
}

Content* Content::Ready() {
    Content* registry = main.get();
    if (registry && !registry->initialized)
        registry->Initialize();
    return registry;
}

engine::GameObject* Content::FindTemplate(std::string_view name) const {
    auto it = content.find(name);
    return it == content.end() ? nullptr : it->second.get();
}

// The name and the template are set before the copy joins the live list, so whoever finds it there
// can read both.
void Content::Link(ILiveContent& copy, engine::GameObject& original, std::string_view name) {
    copy.gameObject().setName(std::string(name));
    copy._original = engine::Ref<engine::GameObject>(&original);
    ILiveContent::Add(copy);
}

engine::GameObject* Content::GetPrefab(std::string_view name) {
    Content* registry = Ready();
    return registry ? registry->FindTemplate(name) : nullptr;
}

ILiveContent* Content::Emit(std::string_view name) {
    return Emit<ILiveContent>(name);
}

engine::GameObject* Content::GetItem(std::string_view name) {
    Content* registry = Ready();
    if (!registry)
        return nullptr;
    engine::GameObject* original = registry->FindTemplate(name);
    return original ? registry->Spawn(*original) : nullptr;
}

engine::GameObject* Content::GetItem(std::string_view name, engine::Vector3 position) {
    engine::GameObject* go = GetItem(name);
    if (go)
        go->transform().SetPosition(position);
    return go;
}

engine::GameObject* Content::GetItem(std::string_view name, engine::Vector3 position,
                                     engine::Quaternion rotation) {
    engine::GameObject* go = GetItem(name, position);
    if (go)
        go->transform().SetRotation(rotation);
    return go;
}

} // namespace Talven::GameCore
