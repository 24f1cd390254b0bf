#pragma once

#include "engine/math/Rect.h"

#include <functional>
#include <optional>

namespace engine {

class Canvas;
class Graphic;

// The graphics of a canvas in drawing order (parents before children, siblings in order), each with
// the screen rectangle the masks above it clip it to.
struct UiTraversal final {
    using Visit = std::function<void(Graphic& graphic, const std::optional<Rect>& clip)>;
    static void ForEachGraphic(Canvas& canvas, const Visit& visit);
};

} // namespace engine
