#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// An SVG document read once, rasterised on demand at the size it is drawn.
class SvgArt final {
public:
    // Larger rasterisations are refused, so a damaged file or a huge scale cannot ask for a huge image.
    static constexpr int kMaxSide = 4096;

    // Null, with the reason in `error`, when the file is missing, is no SVG or has no usable size.
    static std::shared_ptr<const SvgArt> Read(const std::filesystem::path& file, std::string& error);

    // The document's own size in SVG pixels (its width and height, else its viewBox).
    int width() const { return width_; }
    int height() const { return height_; }
    // The whole picture scaled to cover at least `width` x `height` pixels, its aspect kept; null when
    // the document cannot be drawn at that size.
    std::shared_ptr<const SpriteImage> Rasterise(int width, int height) const;

private:
    std::string document_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace engine
