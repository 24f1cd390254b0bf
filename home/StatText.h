#pragma once

#include <string>

// How the garage screens write their numbers.
struct StatText final {
    // The shortest text that reads back as the same float ("34.5", "5.05", "20").
    static std::string Default(float value);
    // Rounded to one decimal, halves to even, then written as above.
    static float Round1(float value);
};
