#pragma once

#include <memory>
#include <string>

namespace engine {

enum class BackendKind {
    Window,    // an SDL window drawn every frame at the target frame rate
    Offscreen, // a software surface drawn only for screenshots; needs no display
    None       // nothing drawn; screenshots fail
};

// Where frames go. Creating one makes it current, hooks it into the frame (window: events after
// each frame, drawing in the render phase, pacing) and sets the driver's tap and screenshot hooks.
class Backend {
public:
    // A window that cannot open falls back to the off-screen target, with a logged reason.
    static std::unique_ptr<Backend> Create(BackendKind kind);
    static Backend* current();

    virtual ~Backend();
    virtual BackendKind kind() const = 0;
    // Draws the current state of the scene and writes it as a PNG; false with a logged reason.
    virtual bool Screenshot(const std::string& file) = 0;

protected:
    Backend();
    friend struct BackendHooks;
    // The frame's render phase and its end.
    virtual void Render() {}
    virtual void EndFrame() {}
};

} // namespace engine
