/*
 * Maps the text ids of the timer definitions to enum values by an exact, case-sensitive scan of a
 * fixed table, so a new member needs its own row here.
 */
#include "profile/schedule/ScheduleID.h"

#include <array>
#include <utility>

std::optional<ScheduleID> ScheduleIDFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, ScheduleID>, 5> kNames{{
        {"None", ScheduleID::None},
        {"DailyReward", ScheduleID::DailyReward},
        {"AdsWatchToday", ScheduleID::AdsWatchToday},
        {"AdsWatchDelay", ScheduleID::AdsWatchDelay},
        {"FreeSpinDeLay", ScheduleID::FreeSpinDeLay},
    }};
    for (const auto& [text, id] : kNames)
        if (text == name)
            return id;
    return std::nullopt;
}
