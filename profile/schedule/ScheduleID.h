#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The named wall-clock tasks.
enum class ScheduleID : std::int32_t {
    None = 0,
    DailyReward = 1,
    AdsWatchToday = 2,
    AdsWatchDelay = 3,
    FreeSpinDeLay = 4,
};

constexpr std::string_view SerialTypeName(ScheduleID) {
    return "ScheduleID";
}

// The member of that name, as the timer definitions write it.
std::optional<ScheduleID> ScheduleIDFromName(std::string_view name);
