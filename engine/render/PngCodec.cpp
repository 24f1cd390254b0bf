/*
 * Moves pictures between PNG files and tightly packed RGBA arrays, with an SDL surface as the
 * temporary form in between. Both directions apply the same side limit and report failure through
 * the return value, with the reason in `error`. `error` is written only on failure, so callers
 * must look at the return value first.
 */
#include "engine/render/PngCodec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

std::shared_ptr<SpriteImage> PngCodec::Read(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = std::string("could not be read: ") + IMG_GetError();
        return nullptr;
    }
    // The loaded surface has whatever pixel format the file used; RGBA32 fixes the byte order to
    // R, G, B, A on every platform.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = std::string("could not be converted: ") + SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<SpriteImage> image;
    if (rgba->w > 0 && rgba->h > 0 && rgba->w <= kMaxSide && rgba->h <= kMaxSide) {
        image = std::make_shared<SpriteImage>();
        image->width = rgba->w;
        image->height = rgba->h;
        const size_t row = static_cast<size_t>(rgba->w) * 4;
        image->rgba.resize(row * static_cast<size_t>(rgba->h));
        // Copied row by row because the surface's pitch may include padding after the pixels,
        // while the image's rows lie back to back.
        for (int y = 0; y < rgba->h; ++y)
            SDL_memcpy(image->rgba.data() + static_cast<size_t>(y) * row,
                       static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, row);
    } else {
        error = "has an unusable size";
    }
    SDL_FreeSurface(rgba);
    return image;
}

bool PngCodec::Write(const std::filesystem::path& file, const SpriteImage& image, std::string& error) {
    // A 2x3 image must bring exactly 24 bytes. The sides are checked first, so no negative value
    // reaches the casts.
    if (image.width <= 0 || image.height <= 0 || image.width > kMaxSide || image.height > kMaxSide ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        error = "the pixels do not match a " + std::to_string(image.width) + "x" +
                std::to_string(image.height) + " image";
        return false;
    }
    // SDL only reads the pixels here; the surface does not outlive the call.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok)
        error = std::string("could not be written: ") + IMG_GetError();
    // SDL_FreeSurface accepts null, so a surface that could not be created needs no branch of its
    // own.
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace engine
