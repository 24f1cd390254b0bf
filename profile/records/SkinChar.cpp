/*
 * Turns a skin into its name by using the enum value as an index into a table.
 */
#include "profile/records/SkinChar.h"

#include <array>
#include <string_view>

namespace {

// Entry i must name the skin numbered i: char_blue is 6 and sits at index 6. A new skin needs its
// name here at the same position, and a larger array size.
constexpr std::array<std::string_view, 24> kNames{
    "main",          "luffy",        "tanjiro",      "zenitsu",      "sasuke",         "naruto",
    "char_blue",     "char_captain", "char_cyclops", "char_huggy",   "char_police",    "char_superman",
    "char_deadpool", "char_fireman", "char_flash",   "char_ironman", "char_red",       "char_spiderman",
    "char_minion",   "char_pikachu", "char_pooh",    "char_shipper", "char_wolverine", "char_yellow"};

} // namespace

std::string ToString(SkinChar skin) {
    const auto index = static_cast<std::int32_t>(skin);
    // The sign is tested before the cast to an unsigned index; a value of -1 skips the table and
    // comes back as "-1".
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}
