/*
 * Gives each quest destination an explicit number, so reordering the names does not change a value
 * already stored.
 */
#pragma once

#include <cstdint>
#include <string_view>

// Where a quest's Go button leads.
enum class DoQuest : std::int32_t {
    OpenCampaign = 0,
    OpenCollect = 1,
    OpenBoss = 2,
    OpenEndless = 3,
    OpenCarUpgrade = 4,
    OpenLuckySpin = 5,
    OpenTalent = 6,
};

constexpr std::string_view SerialTypeName(DoQuest) {
    return "DoQuest";
}
