/*
 * Formats counters and rounds amounts in integer arithmetic, so no floating-point error can shift
 * a digit. Both entry points choose by size first, a unit or a step, and leave the arithmetic to
 * one helper.
 */
#include "framework/utils/NumberUtils.h"

#include <cstdlib>

namespace {

// n / 10^shift, kept with `decimals` digits after the point (decimals <= shift), halves away from zero.
std::string Shortened(int64_t n, int shift, int decimals, const char* unit) {
    // For 1,250 with shift 3 and one decimal the divisor is 100, so scaled is 13 and the text
    // 1.3K.
    int64_t divisor = 1;
    for (int i = 0; i < shift - decimals; ++i)
        divisor *= 10;
    int64_t magnitude = std::llabs(n);
    int64_t scaled = (magnitude + divisor / 2) / divisor;
    int64_t fractionBase = 1;
    for (int i = 0; i < decimals; ++i)
        fractionBase *= 10;
    int64_t whole = scaled / fractionBase;
    int64_t fraction = scaled % fractionBase;
    std::string out = n < 0 ? "-" : "";
    out += std::to_string(whole);
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // Puts back the leading zeros the number lost: 1,050,000 in millions leaves fraction 5,
        // which must read 05 to give 1.05M.
        digits.insert(0, static_cast<size_t>(decimals) - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        out += "." + digits;
    }
    return out + unit;
}

int64_t CeilToMultiple(int64_t n, int64_t step) {
    int64_t q = n / step;
    // Division truncates toward zero, which is already upward for a negative n: with step 10,000,
    // -12,345 gives -10,000 and 12,345 gives 20,000.
    if (n % step != 0 && n > 0)
        ++q;
    return q * step;
}

} // namespace

std::string NumberUtils::ToKMB(int32_t n) {
    if (n < -999'999'999 || n > 999'999'999)
        return Shortened(n, 9, 3, "B");
    if (n < -999'999 || n > 999'999)
        return Shortened(n, 6, 2, "M");
    if (n >= -99'999 && n <= 999)
        return std::to_string(n);
    return Shortened(n, 3, 1, "K");
}

int64_t NumberUtils::Rounding(int32_t n) {
    if (n >= -9'999 && n <= 9'999)
        return n;
    int64_t size = std::llabs(static_cast<int64_t>(n));
    int64_t step = size < 100'000 ? 10'000 : size < 1'000'000 ? 100'000 : 1'000'000;
    return CeilToMultiple(n, step);
}
