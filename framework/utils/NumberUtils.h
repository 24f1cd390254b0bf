#pragma once

#include <cstdint>
#include <string>

// The short number format of the game's counters.
class NumberUtils final {
public:
    // "999", "1.3K", "1.23M", "1.5B"; point as the decimal separator, no group separators, halves
    // rounded away from zero, trailing zeros dropped.
    static std::string ToKMB(int32_t n);
    // Rounds large numbers up to a round figure. The result is wider than the argument because
    // rounding the largest int32 up leaves its range.
    static int64_t Rounding(int32_t n);
};
