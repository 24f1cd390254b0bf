/*
 * Numbers the game modes explicitly; a new profile starts in Home.
 */
#pragma once

#include <cstdint>
#include <string_view>

enum class GameMode : std::int32_t { Home = 0, Normal = 1, BossWorld = 2, CollectFuel = 3, Endless = 4 };

constexpr std::string_view SerialTypeName(GameMode) {
    return "GameMode";
}
