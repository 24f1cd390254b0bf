#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SvgArt;

enum class SpriteShape { Rect, Circle, Triangle, Diamond };

// Decoded pixels of a PNG, 8-bit RGBA rows from the top.
struct SpriteImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// A picture: an SVG or PNG under data/ when one exists, else a placeholder drawn from the sprite
// table (a coloured shape with a short label). Sprites live for the whole run, so plain pointers to them
// may be kept.
struct Sprite {
    std::string name;
    Vector2 size{100.f, 100.f}; // pixels
    float pixelsPerUnit = 100.f;
    Vector2 pivot{0.5f, 0.5f};
    Color color = Color::white();
    SpriteShape shape = SpriteShape::Rect;
    std::string label;
    std::shared_ptr<const SpriteImage> image;
    // Vector art, rasterised at the size it is drawn (see SvgRasterCache).
    std::shared_ptr<const SvgArt> svg;

    // Size in world units.
    Vector2 bounds() const { return size / pixelsPerUnit; }
};

} // namespace engine
