/*
 * Turns gun names into text and back through one shared table, so the two directions agree. A new
 * GunName needs a row here to be readable from data.
 */
#include "home/workshop/GunName.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<GunName, std::string_view>, 12> kNames{{
    {GunName::AR_36, "AR_36"},
    {GunName::AR_4A1, "AR_4A1"},
    {GunName::AR_74, "AR_74"},
    {GunName::AR_80, "AR_80"},
    {GunName::AR_44, "AR_44"},
    {GunName::AR_1, "AR_1"},
    {GunName::SUNGPHU_1, "SUNGPHU_1"},
    {GunName::SUNGPHU_2, "SUNGPHU_2"},
    {GunName::SUNGPHU_3, "SUNGPHU_3"},
    {GunName::SUNGPHU_4, "SUNGPHU_4"},
    {GunName::SUNGPHU_5, "SUNGPHU_5"},
    {GunName::SUNGPHU_6, "SUNGPHU_6"},
}};

} // namespace

std::string ToString(GunName name) {
    for (const auto& [value, text] : kNames)
        if (value == name)
            return std::string(text);
    // A value without a row comes out as its number, so 7 gives "7"; GunNameFromName does not take
    // such text back.
    return std::to_string(static_cast<int>(name));
}

std::optional<GunName> GunNameFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name)
            return value;
    return std::nullopt;
}
