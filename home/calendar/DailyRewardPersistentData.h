#pragma once

#include <cstdint>
#include <string_view>

// The content of each calendar file. Only `Day` is read or changed after creation.
struct DailyRewardPersistentData {
    std::int32_t OpenPopupDay = 0;
    bool ClaimFirstReward = false;
    std::int32_t Day = 0;

    static constexpr std::string_view TypeName = "DailyRewardPersistentData";
    template <class F> void Describe(F& f) {
        f("OpenPopupDay", OpenPopupDay);
        f("ClaimFirstReward", ClaimFirstReward);
        f("Day", Day);
    }
};
