#pragma once

#include <cstdint>

// How a hero is unlocked: gold for `Coin`, rewarded ads for any other value.
enum class PriceType : std::int32_t { Coin = 0, Gem = 1, Ads = 2 };
