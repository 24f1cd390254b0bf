#pragma once

#include <cstdint>
#include <string_view>

// The crew slot whose hero list holds a hero.
enum class TypeBot : std::int32_t { Player = 0, Pistol = 1, Riffle = 2, Bazoka = 3 };

constexpr std::string_view SerialTypeName(TypeBot) {
    return "TypeBot";
}
