/*
 * Converts colours between hex text, float channels and packed bytes, with byte 255 standing for
 * 1.0.
 */
#include "engine/math/Color.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

uint8_t To8(float v) {
    // Clamps so the byte cannot wrap; adding 0.5 rounds to nearest, so 0.5 gives 128.
    v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
    return static_cast<uint8_t>(v * 255.f + 0.5f);
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Alpha starts at 1, so six digits give an opaque colour.
    float parts[4] = {0.f, 0.f, 0.f, 1.f};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]);
        int lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // "80" is 8 * 16 + 0 = 128, or about 0.502.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

uint32_t Color::ToRGBA8() const {
    return (uint32_t{To8(r)} << 24) | (uint32_t{To8(g)} << 16) | (uint32_t{To8(b)} << 8) | uint32_t{To8(a)};
}

} // namespace engine
