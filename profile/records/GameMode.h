#pragma once

#include <cstdint>

enum class GameMode : std::int32_t { Home = 0, Normal = 1, BossWorld = 2, CollectFuel = 3, Endless = 4 };
