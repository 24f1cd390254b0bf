#pragma once

#include <optional>
#include <string>
#include <string_view>

// A gun's name, shown as it stands and naming its picture.
enum class GunName : int {
    AR_36 = 0,
    AR_4A1 = 1,
    AR_74 = 2,
    AR_80 = 3,
    AR_44 = 4,
    AR_1 = 5,
    SUNGPHU_1 = 500,
    SUNGPHU_2 = 501,
    SUNGPHU_3 = 502,
    SUNGPHU_4 = 503,
    SUNGPHU_5 = 504,
    SUNGPHU_6 = 505,
};

std::string ToString(GunName name);
std::optional<GunName> GunNameFromName(std::string_view name);
