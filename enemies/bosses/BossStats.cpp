/*
 * Parses the boss stats on the first Get and keeps that table, empty if loading gave null.
 */
#include "enemies/bosses/BossStats.h"

#include "engine/core/Resources.h"

const EnemyStatsData& BossStats::Get() {
    static const EnemyStatsData table = [] {
        const nlohmann::json* data = engine::Resources::LoadJson(kResourcePath);
        return data ? EnemyStatsData::FromJson(*data) : EnemyStatsData{};
    }();
    return table;
}
