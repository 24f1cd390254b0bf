#pragma once

#include "engine/math/Vector3.h"
#include "profile/ItemID.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace engine {
class SkeletonGraphic;
}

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
    std::string newSkeletonData;  // skeleton data of the boss figure, by name (data/Skeleton/<name>.json)
    std::string Name;
    std::string skin;
    engine::Vector3 scale{0.5f, 0.5f, 0.5f};
    engine::Vector3 pos;
    engine::Vector3 scaleInReview{0.2f, 0.2f, 0.2f};
    engine::Vector3 posInReview;
    std::int32_t levelUnlock = 0;
    ItemID preBoss = ItemID::None;
    ItemID nextBoss = ItemID::None;

    // Gives the figure this boss's skeleton data and rebuilds it in its set-up pose, dropping the
    // previous skeleton and tracks; false, with an error line, when the data cannot be loaded.
    bool ChangeSkeletonDataAsset(engine::SkeletonGraphic& figure) const;

    static LevelBossSetUp FromJson(const nlohmann::json& boss);
};
