#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <vector>

// An enemy's health and attack for one level.
struct EnemyStats {
    float hp = 0.f;
    float atk = 0.f;
};

// The stats rows by level, from the data asset "Enemies/EnemyStatsData". Rows past row 0 follow
// from it by Generate, which the table generator stores.
struct EnemyStatsData {
    static constexpr const char* kResourcePath = "Enemies/EnemyStatsData";
    // Levels from this row on share it.
    static constexpr std::size_t kLastRow = 29;

    std::vector<EnemyStats> enemyStatsNormal;

    // Every row from row 0: atk x 1.06; hp x 1.05 (rows 1-4), x 1.07 (rows 5-9), + 50 after; each
    // product in single precision, cut to a whole number.
    static std::vector<EnemyStats> Generate(EnemyStats row0, std::size_t rows);
    // The row for a level, clamped to the table (none in an empty table).
    const EnemyStats* Row(int levelToPlay) const;

    // The shared table, loaded once.
    static const EnemyStatsData& Get();
    static EnemyStatsData FromJson(const nlohmann::json& data);
};
