/*
 * Reads the two gun lists from the JSON resource into GunInventory records, once, on the first
 * call of Instance. Both lists go through ReadGuns, which leaves out entries it cannot identify
 * and keeps the file's order for the rest. The isUnlock mark is not read here; the workshop sets
 * it on its own copies.
 */
#include "home/workshop/GunTable.h"

#include "profile/tables/TableJson.h"

#include "engine/core/Debug.h"

namespace {

std::vector<GunInventory> ReadGuns(const nlohmann::json& data, const char* key) {
    std::vector<GunInventory> guns;
    for (const nlohmann::json& entry : TableJson::Array(data, key)) {
        GunInventory gun;
        TableJson::Read(entry, "gunID", gun.gunID);
        std::string name;
        TableJson::Read(entry, "gunName", name);
        const auto gunName = GunNameFromName(name);
        if (gun.gunID == ItemID::None || !gunName) {
            engine::Debug::LogWarning(std::string("Gun list ") + key +
                                      ": skipped a gun without a known id or name");
            continue;
        }
        gun.gunName = *gunName;
        // The const form of operator[] needs the key to exist, so contains is asked first; without
        // the key, itemcell keeps its defaults.
        if (entry.contains("itemcell")) {
            TableJson::Read(entry["itemcell"], "item", gun.itemcell.item);
            TableJson::Read(entry["itemcell"], "value", gun.itemcell.value);
        }
        for (const nlohmann::json& need : TableJson::Array(entry, "pieceNeed")) {
            PieceNeed piece;
            TableJson::Read(need, "IDPiece", piece.IDPiece);
            TableJson::Read(need, "amount", piece.amount);
            gun.pieceNeed.push_back(piece);
        }
        guns.push_back(std::move(gun));
    }
    return guns;
}

} // namespace

const GunTable& GunTable::Instance() {
    static const GunTable table = Read(kResourcePath);
    return table;
}

GunTable GunTable::Read(const char* resourcePath) {
    const nlohmann::json& data = TableJson::LoadResource(resourcePath);
    GunTable table;
    table.guns = ReadGuns(data, "guns");
    table.listExtraGun = ReadGuns(data, "listExtraGun");
    return table;
}
