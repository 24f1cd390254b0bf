#pragma once

#include <cstdint>

// The crew slot whose hero list holds a hero.
enum class TypeBot : std::int32_t { Player = 0, Pistol = 1, Riffle = 2, Bazoka = 3 };
