#pragma once

#include <cstdint>
#include <string_view>

// The first three are bought with gold, the rest with tickets.
enum class TalentType : std::int32_t { Damage = 0, HP = 1, Healing = 2, ReRoll = 3, ATK = 4, Coin = 5 };

constexpr std::string_view SerialTypeName(TalentType) {
    return "TalentType";
}
