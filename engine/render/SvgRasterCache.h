#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/SvgArt.h"

#include <cstddef>
#include <memory>

namespace engine {

// Rasterisations of SVG art at the sizes it is drawn, kept for reuse within a bounded number of bytes
// (the least recently drawn go first). Main thread only.
class SvgRasterCache final {
public:
    static constexpr size_t kMaxBytes = size_t{64} << 20;
    // A drawn size within this factor of a kept rasterisation reuses it; beyond, the art is drawn anew.
    static constexpr float kReuseBelow = 0.9f;
    static constexpr float kReuseAbove = 1.15f;

    // The art rasterised for drawing over `width` x `height` screen pixels; null when it cannot be.
    static std::shared_ptr<const SpriteImage> Get(const std::shared_ptr<const SvgArt>& art, float width,
                                                  float height);
    static size_t bytes();
    static void Clear();
};

} // namespace engine
