#pragma once

#include "profile/ItemID.h"

#include <cstdint>

struct QuestReward {
    ItemID rewardId = ItemID::None;
    std::int32_t rewardAmount = 0;
};
