/*
 * Builds the four hero lists from one resource on the first Load and keeps them for the rest of
 * the run, each list in file order.
 */
#include "profile/tables/HeroesLevelData.h"

#include "profile/tables/TableJson.h"

namespace {

std::vector<UserBot> ReadList(const nlohmann::json& table, const char* key) {
    std::vector<UserBot> rows;
    for (const auto& row : TableJson::Array(table, key)) {
        rows.push_back(UserBot::FromJson(row));
    }
    return rows;
}

} // namespace

const HeroesLevelData& HeroesLevelData::Load() {
    static const HeroesLevelData table = FromJson(TableJson::LoadResource(kResourcePath));
    return table;
}

HeroesLevelData HeroesLevelData::FromJson(const nlohmann::json& table) {
    // The values fill the members in their declared order. As all four share one type, a swapped
    // pair would compile and put heroes in the wrong slot.
    return HeroesLevelData{ReadList(table, "listPlayers"), ReadList(table, "listBot1"),
                           ReadList(table, "listBot2"), ReadList(table, "listBot3")};
}
