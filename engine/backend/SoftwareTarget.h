#pragma once

#include "engine/render/Painter.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// An RGBA surface drawn by SDL's software renderer; works without a display.
class SoftwareTarget final {
public:
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    bool ok() const { return painter_ != nullptr; }
    int width() const;
    int height() const;
    // Draws the frame of the current scene.
    void RenderFrame();
    // The colour of a pixel, y up from the bottom edge.
    Color PixelAt(int x, int y) const;
    bool SavePng(const std::string& file) const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

} // namespace engine
