#pragma once

namespace engine {

class Painter;

// Draws one frame: every camera's world renderers and world-space canvases in sorting layer, then
// sorting order, then creation order; then the screen-space canvases on top by their order.
class FrameRenderer final {
public:
    static void Render(Painter& painter);
};

} // namespace engine
