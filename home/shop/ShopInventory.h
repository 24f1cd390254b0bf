#pragma once

#include "profile/ItemID.h"
#include "profile/records/ItemValue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// One shop offer: a free step of an ad ladder (item Ads) or a shop pack, and what it gives.
struct ShopInventory {
    ItemID itemID = ItemID::None;
    ItemValue itemcell;
    std::string spriteIcon;
    bool isClaimShop = false;
    // The offer's step in its free ladder, from 0.
    std::int32_t index = 0;

    // The offers listed under `key` of a shop data file, in order; entries naming no known item
    // are skipped.
    static std::vector<ShopInventory> ReadList(const nlohmann::json& data, const char* key);
};
