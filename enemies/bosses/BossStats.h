#pragma once

#include "enemies/EnemyStats.h"

// The bosses' stats rows by level, from the data asset "Enemies/BossStatsData": a boss is a good
// deal tougher than the enemies of its level.
struct BossStats {
    static constexpr const char* kResourcePath = "Enemies/BossStatsData";
    static const EnemyStatsData& Get();
};
