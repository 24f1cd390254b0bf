#pragma once

#include "engine/math/Vector3.h"
#include "profile/ItemID.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

enum class BossWorldName : std::int32_t {
    Boss_Train = 0,
    Boss_Toilet = 1,
    Boss_Door = 2,
    Boss_Blue = 3,
    Boss_BanBan = 4,
    Boss_Fly = 5,
    Dragon_Green = 6,
    Dragon_Red = 7,
    Dragon_Blue = 8,
};

// The selection cell's name for a boss: the member name, or the number for an unnamed value.
std::string ToString(BossWorldName name);

// One boss of the boss mode, in display order.
struct LevelBossSetUp {
    std::int32_t level = 0; // from 1; its reward row is level - 1
    BossWorldName bossName = BossWorldName::Boss_Train;
    ItemID bossId = ItemID::None; // also the profile key of the boss's state
    ItemID isPass = ItemID::None; // set to 1 at the first win
    std::string newSkeletonData;  // resource path of the boss figure's skeleton data
    std::string Name;
    std::string skin;
    engine::Vector3 scale{0.5f, 0.5f, 0.5f};
    engine::Vector3 pos;
    engine::Vector3 scaleInReview{0.2f, 0.2f, 0.2f};
    engine::Vector3 posInReview;
    std::int32_t levelUnlock = 0;
    ItemID preBoss = ItemID::None;
    ItemID nextBoss = ItemID::None;

    static LevelBossSetUp FromJson(const nlohmann::json& boss);
};
