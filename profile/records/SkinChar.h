#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A hero or bot skin. The member name is the skeleton skin name and the tail of its icon path.
enum class SkinChar : std::int32_t {
    main = 0,
    luffy = 1,
    tanjiro = 2,
    zenitsu = 3,
    sasuke = 4,
    naruto = 5,
    char_blue = 6,
    char_captain = 7,
    char_cyclops = 8,
    char_huggy = 9,
    char_police = 10,
    char_superman = 11,
    char_deadpool = 12,
    char_fireman = 13,
    char_flash = 14,
    char_ironman = 15,
    char_red = 16,
    char_spiderman = 17,
    char_minion = 18,
    char_pikachu = 19,
    char_pooh = 20,
    char_shipper = 21,
    char_wolverine = 22,
    char_yellow = 23,
};

// The member name; the number as text for a value with no member.
std::string ToString(SkinChar skin);

constexpr std::string_view SerialTypeName(SkinChar) {
    return "SkinChar";
}
