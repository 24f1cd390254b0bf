#include "engine/backend/SoftwareTarget.h"

#include "engine/backend/FrameRenderer.h"
#include "engine/core/Debug.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

SoftwareTarget::SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface_)
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Debug::LogError(std::string("No software drawing target: ") + SDL_GetError());
        return;
    }
    painter_ = std::make_unique<Painter>(renderer_, width, height);
}

SoftwareTarget::~SoftwareTarget() {
    painter_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

int SoftwareTarget::width() const {
    return surface_ ? surface_->w : 0;
}

int SoftwareTarget::height() const {
    return surface_ ? surface_->h : 0;
}

void SoftwareTarget::RenderFrame() {
    if (!painter_)
        return;
    FrameRenderer::Render(*painter_);
    SDL_RenderPresent(renderer_);
}

Color SoftwareTarget::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return Color::clear();
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
    const uint8_t* p = row + x * 4;
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

bool SoftwareTarget::SavePng(const std::string& file) const {
    if (!surface_)
        return false;
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        Debug::LogError("Screenshot " + file + " not written: " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
