#pragma once

#include "engine/render/Sprite.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// PNG files as 8-bit RGBA images, rows from the top.
class PngCodec final {
public:
    PngCodec() = delete;

    // Larger sides are refused, so a damaged or hostile file cannot ask for a huge image.
    static constexpr int kMaxSide = 8192;

    // The decoded picture; null, with the reason in `error`, when the file is missing, is no
    // image, or has a side of 0 or above kMaxSide.
    static std::shared_ptr<SpriteImage> Read(const std::filesystem::path& file, std::string& error);
    // False, with the reason in `error`, when the pixels do not match the size or the file cannot
    // be written.
    static bool Write(const std::filesystem::path& file, const SpriteImage& image, std::string& error);
};

} // namespace engine
