/*
 * Turns the booster data into the card lists of a battle and draws random offers from them. The
 * card records are read once into a static list, and each named list in the data is an array of
 * booster names that CardList resolves against those records. Awake uses this to fill the lists
 * that are still empty, and the draws then copy cards out without changing the source lists. What
 * has been taken is written from outside into boostersSelected, so GetListBoosterRandom depends on
 * its callers to record each choice there.
 */
#include "battle/boosters/BoosterManager.h"

#include "framework/utils/CollectionUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

// These may be offered and taken again in one battle.
bool Repeatable(NameBooster name) {
    return name == NameBooster::PercentDamage10 || name == NameBooster::PercentHealth20 ||
           name == NameBooster::PercentHealth50;
}

std::optional<TypeBooster> TypeFromName(std::string_view name) {
    if (name == "Basic")
        return TypeBooster::Basic;
    if (name == "VIP")
        return TypeBooster::VIP;
    if (name == "UnChange")
        return TypeBooster::UnChange;
    return std::nullopt;
}

// A missing key and a value that is not a string both give an empty string. ReadCards therefore
// accepts a card without an icon, while one without a booster or type fails the name lookup and is
// skipped.
std::string Text(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<Booster> ReadCards() {
    std::vector<Booster> cards;
    const nlohmann::json* data = engine::Resources::LoadJson(BoosterManager::kResourcePath);
    // The subscript of a const json needs the key to exist, so the contains test has to come
    // first.
    if (!data || !data->contains("cards") || !(*data)["cards"].is_array()) {
        engine::Debug::LogError(std::string("The booster cards are missing from ") +
                                BoosterManager::kResourcePath);
        return cards;
    }
    for (const nlohmann::json& record : (*data)["cards"]) {
        if (!record.is_object())
            continue;
        const auto name = NameBoosterFromName(Text(record, "booster"));
        const auto type = TypeFromName(Text(record, "type"));
        if (!name || !type) {
            engine::Debug::LogError("A booster card names an unknown booster or type: " + record.dump());
            continue;
        }
        // The values are matched by position, so their order must follow the members of Booster.
        cards.push_back({*name, *type, Text(record, "icon"), Text(record, "bg"), Text(record, "nameBooster"),
                         Text(record, "typeBooster")});
    }
    return cards;
}

} // namespace

void BoosterManager::Awake() {
    // Other classes reach the manager through this, and the last one to awake wins.
    instance = this;
    if (boosters.empty())
        boosters = CardList("boosters");
    if (boosterVip.empty())
        boosterVip = CardList("boosterVip");
    if (boostersExtra.empty())
        boostersExtra = CardList("boostersExtra");
}

// With Drone in force twice and three cards taken this gives "boosters Drone Drone taken 3". The
// names and the count come from separate lists and need not agree.
std::string BoosterManager::DumpInfo() const {
    std::string info = "boosters";
    for (NameBooster name : listBoost)
        info.append(" ").append(ToString(name));
    return info + " taken " + std::to_string(boostersSelected.size());
}

std::vector<Booster> BoosterManager::GetListBoosterRandom() {
    temp = boosters;
    // Removes every entry with the taken name, not just one.
    for (const Booster& taken : boostersSelected)
        if (!Repeatable(taken.booster))
            std::erase_if(temp, [&](const Booster& card) { return card.booster == taken.booster; });
    std::vector<Booster> result;
    for (int pick = 0; pick < 2 && !temp.empty(); ++pick) {
        // The upper bound has to be exclusive: with 3 cards left the index must be 0, 1 or 2.
        const int at = CollectionUtil::RandomInt(0, static_cast<int>(temp.size()));
        result.push_back(temp[static_cast<std::size_t>(at)]);
        // Without this the second pick could return the same entry again.
        temp.erase(temp.begin() + at);
    }
    return result;
}

// Ignores boostersSelected, so a card already taken can come up again.
std::optional<Booster> BoosterManager::GetBoosterExtraRandom() const {
    if (boostersExtra.empty())
        return std::nullopt;
    return CollectionUtil::GetRandom(boostersExtra);
}

const std::vector<Booster>& BoosterManager::Cards() {
    // Read on the first call and kept for the rest of the run, even when the result is empty.
    static const std::vector<Booster> cards = ReadCards();
    return cards;
}

std::optional<Booster> BoosterManager::Card(NameBooster name) {
    for (const Booster& card : Cards())
        if (card.booster == name)
            return card;
    return std::nullopt;
}

std::vector<Booster> BoosterManager::CardList(std::string_view key) {
    std::vector<Booster> list;
    const nlohmann::json* data = engine::Resources::LoadJson(kResourcePath);
    if (!data)
        return list;
    auto it = data->find(key);
    if (it == data->end() || !it->is_array())
        return list;
    for (const nlohmann::json& entry : *it) {
        // An entry that is not a string becomes an unknown name here, so it is logged and left out
        // like one.
        const auto name = entry.is_string() ? NameBoosterFromName(entry.get<std::string>()) : std::nullopt;
        std::optional<Booster> card = name ? Card(*name) : std::nullopt;
        if (card)
            list.push_back(*card);
        else
            engine::Debug::LogError(std::string("The booster list ") + std::string(key) +
                                    " names a card that is not in the data: " + entry.dump());
    }
    return list;
}
