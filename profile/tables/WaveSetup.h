#pragma once

#include "profile/ItemID.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

enum class EnemyType : std::int32_t { Enemy_1 = 0, Boss = 1 };

// One wave of a level. The battle reads `enemyAmount` and `enemyID`; the other fields are what the
// table's generator worked from.
struct WaveSetup {
    EnemyType enemyType = EnemyType::Enemy_1;
    std::int32_t enemyAmount = 0;
    std::vector<ItemID> enemyID; // spawned in list order
    bool isCollectMode = false;
    bool isValid = true;
    bool isRandom = false;
    ItemID enemyFirst = ItemID::None;

    static WaveSetup FromJson(const nlohmann::json& wave);
};
