#pragma once

#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine {

// Text broken into lines of styled pieces, in the label's own units.
struct TextLayout {
    struct Piece {
        std::string text;
        int size = 14;
        bool bold = false;
        Color color;
        float x = 0.f;
        float width = 0.f;
        float ascent = 0.f;
        std::string link;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0.f;
        float height = 0.f;
        float ascent = 0.f;
    };
    std::vector<Line> lines;
    float width = 0.f;
    float height = 0.f;

    // Wraps at word boundaries when maxWidth > 0.
    static TextLayout Build(const std::vector<TextRun>& runs, float maxWidth, float lineSpacing);
};

} // namespace engine
