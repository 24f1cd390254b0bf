/*
 * Works out the canvas scale from the screen size and describes the settings as text.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <cstdio>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const {
    if (mode_ == ScaleMode::ConstantPixelSize)
        return scaleFactor_;
    if (referenceResolution_.x <= 0.f || referenceResolution_.y <= 0.f || screenWidth <= 0.f ||
        screenHeight <= 0.f)
        return 1.f;
    // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5 at
    // match 0.5 give logs 1 and -1, so the factor is 1 and not the average 1.25.
    float logW = std::log2(screenWidth / referenceResolution_.x);
    float logH = std::log2(screenHeight / referenceResolution_.y);
    return std::pow(2.f, Mathf::Lerp(logW, logH, match_));
}

std::string CanvasScaler::DumpInfo() const {
    char buf[80];
    std::snprintf(buf, sizeof buf, "reference=%gx%g match=%g", referenceResolution_.x, referenceResolution_.y,
                  match_);
    return buf;
}

} // namespace engine
