#pragma once

#include <cstdint>

// Where one day of the calendar stands.
enum class DailyRewardState : std::int32_t {
    NotAchieve = 0,
    CountDown = 1,
    Achieved = 2,
    Claimed = 3,
};
