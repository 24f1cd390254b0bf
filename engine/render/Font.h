#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The one typeface of the game: the TrueType file named by $RAILFORT_FONT, else DejaVu Sans. When
// it cannot be opened, text is measured by an estimate and drawn as nothing.
class Font final {
public:
    static std::string path();
    // Null when the font file cannot be used.
    static TTF_Font* Get(int pixelSize, bool bold);
    // Width and line height of one line of text.
    static Vector2 Measure(std::string_view utf8, int pixelSize, bool bold);
    static float Ascent(int pixelSize, bool bold);
};

} // namespace engine
