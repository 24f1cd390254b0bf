/*
 * Turns a JSON array into shop offers, reading each field over a default offer and dropping
 * entries that end up without an item.
 */
#include "home/shop/ShopInventory.h"

#include "profile/tables/TableJson.h"

#include "engine/core/Debug.h"

std::vector<ShopInventory> ShopInventory::ReadList(const nlohmann::json& data, const char* key) {
    std::vector<ShopInventory> offers;
    for (const nlohmann::json& entry : TableJson::Array(data, key)) {
        ShopInventory offer;
        TableJson::Read(entry, "itemID", offer.itemID);
        TableJson::Read(entry, "spriteIcon", offer.spriteIcon);
        TableJson::Read(entry, "index", offer.index);
        // Indexing a const JSON object needs the key to exist, so it is checked first; without it,
        // the default reward stays.
        if (entry.is_object() && entry.contains("itemcell")) {
            TableJson::Read(entry["itemcell"], "item", offer.itemcell.item);
            TableJson::Read(entry["itemcell"], "value", offer.itemcell.value);
        }
        if (offer.itemID == ItemID::None) {
            engine::Debug::LogWarning(std::string("Shop list ") + key + ": an offer names no item");
            continue;
        }
        offers.push_back(offer);
    }
    return offers;
}
