#pragma once

#include "home/calendar/DailyRewardState.h"
#include "profile/records/ItemValue.h"

#include <cstdint>
#include <vector>

// One day of the calendar and its rewards. Its state is asked of the manager each time.
struct DailyRewardData {
    std::int32_t day = 0; // 0 to 6
    std::vector<ItemValue> itemValues;

    DailyRewardState state() const;
};
