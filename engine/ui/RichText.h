#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text drawn in one style.
struct TextRun {
    std::string text;
    Color color;
    int size = 14;
    bool bold = false;
    // The id of the <link> the text stands in, empty outside one.
    std::string link = {};
    bool operator==(const TextRun&) const = default;
};

// Markup of labels: <color=#RRGGBB[AA]> or <color=name>, <size=N>, <b>, <i>, <link=ID> with their closing
// tags.
// A tag left open runs to the end of the text; anything that is not a known tag stays as text.
class RichText final {
public:
    static std::vector<TextRun> Parse(std::string_view text, Color color, int size, bool bold);
    static std::string StripTags(std::string_view text);
};

} // namespace engine
