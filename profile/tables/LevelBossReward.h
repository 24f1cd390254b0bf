#pragma once

#include "profile/ItemID.h"

#include <cstdint>

// What beating one boss level pays.
struct LevelBossReward {
    std::int32_t gold = 0;
    std::int32_t ticket = 0;
    ItemID skin = ItemID::None;
};
