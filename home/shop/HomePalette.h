#pragma once

#include "engine/math/Color.h"

// The art's palette, for the texts the home screens draw over it.
struct HomePalette final {
    static constexpr engine::Color slate{0x29 / 255.f, 0x32 / 255.f, 0x41 / 255.f};
    static constexpr engine::Color steel{0x3d / 255.f, 0x5a / 255.f, 0x80 / 255.f};
    static constexpr engine::Color cream{0xe0 / 255.f, 0xfb / 255.f, 0xfc / 255.f};
    static constexpr engine::Color gold{0xf4 / 255.f, 0xc5 / 255.f, 0x42 / 255.f};
    static constexpr engine::Color rust{0xee / 255.f, 0x6c / 255.f, 0x4d / 255.f};
    static constexpr engine::Color white{1.f, 1.f, 1.f};
};
