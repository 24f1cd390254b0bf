/*
 * Keeps a hero's identity, ownership flags and stats in one flat record with two ways in and out:
 * FromJson builds it from a table row, and Describe walks the same fields for a visitor. A new
 * profile holds its own copies of the rows, so changing a hero there leaves the loaded tables as
 * they were.
 */
#pragma once

#include "profile/ItemID.h"
#include "profile/records/PriceType.h"
#include "profile/records/SkinChar.h"
#include "profile/records/TypeBot.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// A hero of one crew slot, as the profile owns it and as a row of the hero tables. The level and
// evolve fields are read by the garage and evolve screens.
struct UserBot {
    ItemID id = ItemID::None;
    TypeBot type = TypeBot::Player;
    std::string name;
    SkinChar skin = SkinChar::main;
    // These two belong to the profile's copy. On a new profile the first player hero gets both
    // set, while the other heroes keep the values of their rows.
    bool isUnlock = false;
    bool isUsing = false;
    float price = 0;
    // Tells how the hero is unlocked: Coin means gold, and both Gem and Ads mean rewarded ads.
    PriceType priceType = PriceType::Coin;
    std::int32_t level = 0;
    float damage = 0;
    float crit = 0;
    float speedShoot = 0;
    float shootRange = 0;
    std::int32_t mucDotPha = 0;
    std::int32_t itemCanDeDotPha = 0;
    std::int32_t goldNeedToUp = 0;
    std::int32_t levelMax1 = 0;
    std::int32_t levelMax2 = 0;
    std::int32_t levelMax3 = 0;
    std::int32_t star = 0;
    float damageMax = 0;
    float critMax = 0;
    float damageDotPha1 = 0;
    float critDotPha1 = 0;
    float damageDotPha2 = 0;
    float critDotPha2 = 0;
    std::int32_t goldDotPha = 0;
    std::int32_t adsDotPha = 0;
    std::int32_t adsDotPhaDaxem = 0;
    std::int32_t adsUnlock = 0;

    // The forward declaration of the JSON type is enough for this reference parameter, so
    // including this header does not pull in the whole library.
    static UserBot FromJson(const nlohmann::json& row);

    static constexpr std::string_view TypeName = "UserBot";
    // The visitor is called once per field with its key and a non-const reference, so the same
    // walk can serve reading and writing. Renaming a key changes the name under which the visitor
    // sees that field.
    template <class F> void Describe(F& f) {
        f("id", id);
        f("type", type);
        f("name", name);
        f("skin", skin);
        f("isUnlock", isUnlock);
        f("isUsing", isUsing);
        f("price", price);
        f("priceType", priceType);
        f("level", level);
        f("damage", damage);
        f("crit", crit);
        f("speedShoot", speedShoot);
        f("shootRange", shootRange);
        f("mucDotPha", mucDotPha);
        f("itemCanDeDotPha", itemCanDeDotPha);
        f("goldNeedToUp", goldNeedToUp);
        f("levelMax1", levelMax1);
        f("levelMax2", levelMax2);
        f("levelMax3", levelMax3);
        f("star", star);
        f("damageMax", damageMax);
        f("critMax", critMax);
        f("damageDotPha1", damageDotPha1);
        f("critDotPha1", critDotPha1);
        f("damageDotPha2", damageDotPha2);
        f("critDotPha2", critDotPha2);
        f("goldDotPha", goldDotPha);
        f("adsDotPha", adsDotPha);
        f("adsDotPhaDaxem", adsDotPhaDaxem);
        f("adsUnlock", adsUnlock);
    }
};
