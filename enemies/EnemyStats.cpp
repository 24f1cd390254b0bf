/*
 * Builds, loads and looks up the table of enemy stats. Get loads the JSON once through FromJson
 * and keeps the result, and Row picks the entry for a level from it. Missing data gives an empty
 * table, for which Row returns null.
 */
#include "enemies/EnemyStats.h"

#include "engine/core/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

std::vector<EnemyStats> EnemyStatsData::Generate(EnemyStats row0, std::size_t rows) {
    std::vector<EnemyStats> out;
    if (rows == 0)
        return out;
    out.push_back(row0);
    for (std::size_t i = 1; i < rows; ++i) {
        // This reference is good only until the push_back below, which may move the rows, so it is
        // taken anew in each pass.
        const EnemyStats& prev = out.back();
        EnemyStats row;
        // The products are single precision on purpose: 100 x 1.05f lies just below 105.
        row.atk = std::trunc(prev.atk * 1.06f);
        if (i <= 4)
            row.hp = std::trunc(prev.hp * 1.05f);
        else if (i <= 9)
            row.hp = std::trunc(prev.hp * 1.07f);
        else
            row.hp = std::trunc(prev.hp + 50.f);
        // The next row grows from these cut values: atk 30 gives 31 and then 32, where uncut it
        // would pass 33.
        out.push_back(row);
    }
    return out;
}

const EnemyStats* EnemyStatsData::Row(int levelToPlay) const {
    if (enemyStatsNormal.empty())
        return nullptr;
    // Negative levels become 0 before the cast, which would otherwise wrap them to a huge index.
    // In a table of 10 rows, level 40 gives row 9.
    std::size_t row = static_cast<std::size_t>(std::max(levelToPlay, 0));
    row = std::min({row, kLastRow, enemyStatsNormal.size() - 1});
    return &enemyStatsNormal[row];
}

EnemyStatsData EnemyStatsData::FromJson(const nlohmann::json& data) {
    EnemyStatsData out;
    if (!data.contains("enemyStatsNormal") || !data["enemyStatsNormal"].is_array())
        return out;
    // A row without hp or atk gets 0 for it.
    for (const auto& row : data["enemyStatsNormal"])
        out.enemyStatsNormal.push_back({row.value("hp", 0.f), row.value("atk", 0.f)});
    return out;
}

const EnemyStatsData& EnemyStatsData::Get() {
    static const EnemyStatsData table = [] {
        const nlohmann::json* data = engine::Resources::LoadJson(kResourcePath);
        return data ? FromJson(*data) : EnemyStatsData{};
    }();
    return table;
}
