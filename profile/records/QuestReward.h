/*
 * One reward of a quest, an item id with an amount; a Quest holds its rewards through shared
 * pointers.
 */
#pragma once

#include "profile/ItemID.h"

#include <cstdint>
#include <string_view>

struct QuestReward {
    ItemID rewardId = ItemID::None;
    std::int32_t rewardAmount = 0;

    static constexpr std::string_view TypeName = "QuestReward";
    template <class F> void Describe(F& f) {
        f("rewardId", rewardId);
        f("rewardAmount", rewardAmount);
    }
};
