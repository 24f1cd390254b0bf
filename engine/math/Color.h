/*
 * Holds a colour as four float channels, nominally 0 to 1. Construction and multiplication do not
 * clamp, so values above 1 survive until ToRGBA8 limits them.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    // Defaults to 1, so a default colour is opaque black, not clear().
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
    static constexpr Color yellow() { return {1.f, 0.92156863f, 0.015686275f, 1.f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }

    static Color Lerp(Color x, Color y, float t) {
        // Limits t to 0..1, so the blend never runs past either end.
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "#RRGGBB" or "#RRGGBBAA" (the '#' optional); empty for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    // Red sits in the highest byte and alpha in the lowest: opaque red is 0xFF0000FF.
    uint32_t ToRGBA8() const;

    // Alpha is multiplied too: two colours with alpha 0.5 give 0.25, and white changes nothing.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Compares floats exactly, so a colour rounded through bytes may differ from its source.
    bool operator==(const Color& o) const = default;
};

} // namespace engine
