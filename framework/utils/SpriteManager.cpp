/*
 * Loads the item icon table on the first lookup and answers sprite queries from it. The public
 * lookups pass through Find, and Find through instance, so whichever comes first triggers the
 * load. Entries live in one static manager until Reset destroys it.
 */
#include "framework/utils/SpriteManager.h"

#include "framework/BaseScene.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/render/SpriteLibrary.h"

#include <optional>
#include <string>

namespace {

// Ids are written by member name in the table (numbers are accepted too).
std::optional<ItemID> ReadId(const nlohmann::json& j) {
    if (j.is_string())
        return ItemIDFromName(j.get<std::string>());
    // A number is cast without a check against the enumeration, so an id with no member name is
    // kept.
    if (j.is_number_integer())
        return static_cast<ItemID>(j.get<int32_t>());
    return std::nullopt;
}

const engine::Sprite* ReadSprite(const nlohmann::json& j) {
    return j.is_string() ? engine::SpriteLibrary::Get(j.get<std::string>()) : nullptr;
}

} // namespace

SpriteManager& SpriteManager::instance() {
    if (!cached) {
        // Cached before the table is read, so a missing or malformed table leaves an empty manager
        // that is not read again until Reset.
        cached = std::make_unique<SpriteManager>();
        Load(*cached);
    }
    return *cached;
}

void SpriteManager::Reset() {
    cached.reset();
}

void SpriteManager::Load(SpriteManager& manager) {
    const nlohmann::json* table = engine::Resources::LoadJson("Manager/SpriteManager");
    if (!table || !table->is_object())
        return;
    auto list = table->find("itemSprites");
    if (list == table->end() || !list->is_array())
        return;
    for (const auto& entry : *list) {
        if (!entry.is_object())
            continue;
        std::optional<ItemID> id = entry.contains("ID") ? ReadId(entry["ID"]) : std::nullopt;
        if (!id) {
            engine::Debug::LogWarning("Manager/SpriteManager: an item sprite without a known ID is skipped");
            continue;
        }
        // The reference is good for this iteration only, since the next emplace_back may move the
        // entries.
        ItemSprite& item = manager.itemSprites.emplace_back(
            *id, entry.contains("sprite") ? ReadSprite(entry["sprite"]) : nullptr);
        // An entry that is not a string is stored as null rather than dropped, which keeps the
        // indexes of the sprites after it.
        if (auto others = entry.find("others"); others != entry.end() && others->is_array())
            for (const auto& other : *others)
                item.others.push_back(ReadSprite(other));
    }
}

// The pointer leads into itemSprites, so it must not be kept across Reset or a change to that
// vector.
const ItemSprite* SpriteManager::Find(ItemID id) {
    for (const ItemSprite& item : instance().itemSprites)
        if (item.ID == id)
            return &item;
    return nullptr;
}

const engine::Sprite* SpriteManager::GetSprite(ItemID id, int index) {
    const ItemSprite* item = Find(id);
    if (!item || index < 0)
        return nullptr;
    if (index == 0)
        return item->sprite;
    // Lookups count the other sprites from 1 and the vector from 0: with two of them, index 2
    // gives others[1] and index 3 gives null.
    return static_cast<size_t>(index) <= item->others.size() ? item->others[index - 1] : nullptr;
}

const engine::Sprite* SpriteManager::GetSpriteTheme(ItemID id) {
    if (Vardo::Core::BaseScene::theme == Theme::Normal) {
        const ItemSprite* item = Find(id);
        return item ? item->sprite : nullptr;
    }
    return GetSprite(id, 1);
}

const engine::Sprite* SpriteManager::GetSpriteOther(ItemID id, int) {
    return GetSprite(id, 1);
}
