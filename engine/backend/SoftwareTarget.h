#pragma once

#include "engine/render/Painter.h"

#include <string>

namespace engine {

// A frame drawn in memory; works without a display.
class SoftwareTarget final {
public:
    SoftwareTarget(int width, int height) : painter_(width, height) {}

    int width() const { return painter_.width(); }
    int height() const { return painter_.height(); }
    Painter& painter() { return painter_; }
    // Draws the frame of the current scene.
    void RenderFrame();
    // The colour of a pixel, y up from the bottom edge.
    Color PixelAt(int x, int y) const { return painter_.PixelAt(x, y); }
    bool SavePng(const std::string& file) const;

private:
    Painter painter_;
};

} // namespace engine
