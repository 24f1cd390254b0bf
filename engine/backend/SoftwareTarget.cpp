/*
 * Draws the scene into the painter's memory and writes that memory as a PNG through SDL_image. The
 * surface made for saving borrows the pixels at four bytes each, so a row 1280 wide takes 5120
 * bytes.
 */
#include "engine/backend/SoftwareTarget.h"

#include "engine/backend/FrameRenderer.h"
#include "engine/core/Debug.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

void SoftwareTarget::RenderFrame() {
    FrameRenderer::Render(painter_);
}

bool SoftwareTarget::SavePng(const std::string& file) const {
    // SDL only reads the pixels here; the surface does not outlive the call.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(painter_.pixels()),
                                                        painter_.width(), painter_.height(), 32,
                                                        painter_.width() * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok)
        Debug::LogError("Screenshot " + file + " not written: " + IMG_GetError());
    // Null is accepted here, and borrowed pixels stay with the painter.
    SDL_FreeSurface(s);
    return ok;
}

} // namespace engine
