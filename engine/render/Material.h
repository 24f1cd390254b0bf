#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {

// What a renderer draws with: a tint and an offset into its texture (scrolling backgrounds).
struct Material {
    std::string name;
    Color color = Color::white();
    Vector2 mainTextureOffset;
    // Drawn without colour, as locked cards are.
    bool grayscale = false;
};

} // namespace engine
