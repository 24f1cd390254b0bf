#include "home/StatText.h"

#include <charconv>
#include <cmath>

std::string StatText::Default(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float StatText::Round1(float value) {
    // The default rounding mode rounds halves to even.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
}
