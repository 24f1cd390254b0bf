#pragma once

#include "profile/ItemID.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string_view>

// The profile's car, and one row of the car level table (row i is the car of level i).
struct UserCar {
    std::int32_t level = 0;
    ItemID skin = ItemID::None;
    ItemID gun = ItemID::None;
    std::int32_t slot = 0; // bot slots open
    float exp = 0;
    float gold = 0; // price of the next level
    float damage = 0;
    float hp = 0;
    float crit = 0;
    float def = 0;
    float expNeedToNewSkin = 0;
    ItemID newSkin = ItemID::None;

    static UserCar FromJson(const nlohmann::json& row);

    static constexpr std::string_view TypeName = "UserCar";
    template <class F> void Describe(F& f) {
        f("level", level);
        f("skin", skin);
        f("gun", gun);
        f("slot", slot);
        f("exp", exp);
        f("gold", gold);
        f("damage", damage);
        f("hp", hp);
        f("crit", crit);
        f("def", def);
        f("expNeedToNewSkin", expNeedToNewSkin);
        f("newSkin", newSkin);
    }
};
