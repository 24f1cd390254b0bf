#include "framework/ThisPlatform.h"

#include "engine/core/Screen.h"

#include <cmath>

bool ThisPlatform::IsIphoneX() {
    float r = static_cast<float>(engine::Screen::height) / static_cast<float>(engine::Screen::width);
    return r >= 2.1f;
}

bool ThisPlatform::IsTablet() {
    double r = static_cast<double>(static_cast<float>(engine::Screen::width) /
                                   static_cast<float>(engine::Screen::height));
    // nearbyint rounds halves to even under the default rounding mode.
    return std::nearbyint(r * 1000.0) / 1000.0 == 0.75;
}
