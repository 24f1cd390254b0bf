#include "engine/render/SvgArt.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

std::shared_ptr<SpriteImage> ToImage(SDL_Surface* loaded) {
    if (!loaded)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return nullptr;
    auto image = std::make_shared<SpriteImage>();
    image->width = rgba->w;
    image->height = rgba->h;
    const size_t row = static_cast<size_t>(rgba->w) * 4;
    image->rgba.resize(row * static_cast<size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
        SDL_memcpy(image->rgba.data() + static_cast<size_t>(y) * row,
                   static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace

std::shared_ptr<const SvgArt> SvgArt::Read(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "could not be read";
        return nullptr;
    }
    if (in.tellg() <= 0) {
        error = "is empty";
        return nullptr;
    }
    in.seekg(0);
    auto art = std::make_shared<SvgArt>();
    art->document_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    SDL_RWops* rw = SDL_RWFromConstMem(art->document_.data(), static_cast<int>(art->document_.size()));
    if (!rw || !IMG_isSVG(rw)) {
        if (rw)
            SDL_RWclose(rw);
        error = "is not an SVG document";
        return nullptr;
    }
    SDL_Surface* natural = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!natural) {
        error = std::string("could not be read: ") + IMG_GetError();
        return nullptr;
    }
    art->width_ = natural->w;
    art->height_ = natural->h;
    SDL_FreeSurface(natural);
    if (art->width_ <= 0 || art->height_ <= 0 || art->width_ > kMaxSide || art->height_ > kMaxSide) {
        error = "has an unusable size";
        return nullptr;
    }
    return art;
}

std::shared_ptr<const SpriteImage> SvgArt::Rasterise(int width, int height) const {
    if (width <= 0 || height <= 0)
        return nullptr;
    // The larger of the two scales covers both sides; the other side is sampled down when drawn.
    double scale = std::max(static_cast<double>(width) / width_, static_cast<double>(height) / height_);
    int w = static_cast<int>(std::lround(width_ * scale)), h = static_cast<int>(std::lround(height_ * scale));
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    SDL_RWops* rw = SDL_RWFromConstMem(document_.data(), static_cast<int>(document_.size()));
    if (!rw)
        return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return ToImage(s);
}

} // namespace engine
