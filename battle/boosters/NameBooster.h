#pragma once

#include <optional>
#include <string_view>

// A booster card's effect.
enum class NameBooster : int {
    PercentDamage10 = 0,
    PercentDamage15 = 1,
    PercentSpeed10 = 2,
    PercentSpeed15 = 3,
    PercentSpeed20 = 4,
    PercentHealth20 = 5,
    PercentHealth50 = 6,
    DuoBullet = 7,
    ConeBullet = 8,
    SeriBullet = 9,
    BulletBounc = 10,
    Drone = 11,
    Shield = 12,
    Plane = 13,
    Strength = 14,
    Wealthier = 15,
    Luckier = 16,
    Healing = 17,
    Strange = 18,
};

// The member's name ("Drone"); empty for a value with no member.
std::string_view ToString(NameBooster name);
std::optional<NameBooster> NameBoosterFromName(std::string_view name);
