#pragma once

#include "engine/render/PaintList.h"

#include <cstdint>

namespace engine {

// Runs the steps of a frame over one area of its pixels; steps and pixels outside it are left alone,
// so bands of one frame can be drawn on several threads at once.
class Rasteriser final {
public:
    Rasteriser() = delete;

    // `pixels`: the frame, `width` pixels a row, 8-bit R, G, B, A from the lowest byte, rows from the top.
    static void Run(const PaintList& list, uint32_t* pixels, int width, int height, PixelBox area);
};

} // namespace engine
