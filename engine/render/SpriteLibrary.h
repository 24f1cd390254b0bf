#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <string_view>

namespace engine {

// Finds sprites by resource path ("Sprite/Gun/AR_36"): data/<path>.svg first, then data/<path>.png,
// else the entry of that name in the sprite table data/Manager/SpriteManager.json ("sprites"), else
// nothing. An SVG gives its own size (100 SVG pixels to a world unit); the table entry's pivot and
// pixelsPerUnit still apply to it, its size and shape only to the placeholder.
class SpriteLibrary final {
public:
    static const Sprite* Get(std::string_view path);
    // Registers a sprite made by code (placeholders of tests and tools); replaces one of the same name.
    static const Sprite* Add(Sprite sprite);
    static SpriteShape ParseShape(std::string_view shape);
    static void Reset();
};

} // namespace engine
