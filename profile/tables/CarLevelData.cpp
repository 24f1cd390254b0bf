/*
 * Builds the car level table from its resource on the first Load and keeps it in a function-local
 * static for the rest of the run. Each row becomes its own shared object, in file order, so a
 * write through a car taken from the table changes the table's row as well.
 */
#include "profile/tables/CarLevelData.h"

#include "profile/tables/TableJson.h"

const CarLevelData& CarLevelData::Load() {
    static const CarLevelData table = FromJson(TableJson::LoadResource(kResourcePath));
    return table;
}

CarLevelData CarLevelData::FromJson(const nlohmann::json& table) {
    CarLevelData data;
    TableJson::Read(table, "maxDmage", data.maxDmage);
    TableJson::Read(table, "maxHP", data.maxHP);
    TableJson::Read(table, "maxDef", data.maxDef);
    TableJson::Read(table, "maxShield", data.maxShield);
    TableJson::Read(table, "maxSlot", data.maxSlot);
    TableJson::Read(table, "maxCrit", data.maxCrit);
    TableJson::Read(table, "levelSlot1", data.levelSlot1);
    TableJson::Read(table, "levelSlot2", data.levelSlot2);
    TableJson::Read(table, "levelSlot3", data.levelSlot3);
    for (const auto& row : TableJson::Array(table, "carLevelDatas")) {
        data.carLevelDatas.push_back(std::make_shared<UserCar>(UserCar::FromJson(row)));
    }
    return data;
}
