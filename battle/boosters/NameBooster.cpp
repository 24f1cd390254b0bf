/*
 * Converts boosters to their names and back through one table indexed by the enum's value.
 */
#include "battle/boosters/NameBooster.h"

#include <array>

namespace {

// The order must follow the enum's values: "Drone" is at index 11 because Drone is 11. A new
// member needs its name at the same position and a larger array size.
constexpr std::array<std::string_view, 19> kNames = {
    "PercentDamage10", "PercentDamage15", "PercentSpeed10", "PercentSpeed15", "PercentSpeed20",
    "PercentHealth20", "PercentHealth50", "DuoBullet",      "ConeBullet",     "SeriBullet",
    "BulletBounc",     "Drone",           "Shield",         "Plane",          "Strength",
    "Wealthier",       "Luckier",         "Healing",        "Strange",
};

} // namespace

std::string_view ToString(NameBooster name) {
    // A negative value turns into a huge index, so the single comparison below covers both ends.
    const auto index = static_cast<std::size_t>(name);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<NameBooster> NameBoosterFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<NameBooster>(i);
    return std::nullopt;
}
