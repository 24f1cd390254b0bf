#pragma once

#include <cstdint>
#include <string_view>

// How a hero is unlocked: gold for `Coin`, rewarded ads for any other value.
enum class PriceType : std::int32_t { Coin = 0, Gem = 1, Ads = 2 };

constexpr std::string_view SerialTypeName(PriceType) {
    return "PriceType";
}
