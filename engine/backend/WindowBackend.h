#pragma once

#include "engine/backend/Backend.h"
#include "engine/backend/SoftwareTarget.h"

#include <chrono>
#include <memory>

struct SDL_Surface;
struct SDL_Window;

namespace engine {

// A resizable SDL window: the frame is drawn in the render phase and the pixels that changed are copied
// to the window's own surface (no GPU context: the picture is drawn in software anyway), window events
// feed engine::Input after each frame, focus loss and minimising are the application's focus and pause
// notifications, closing quits, and frames are paced to the target frame rate (60 by default), sleeping
// out the rest of each frame.
class WindowBackend final : public Backend {
public:
    // Null when no window can be opened (no display).
    static std::unique_ptr<WindowBackend> Open(int width, int height);
    ~WindowBackend() override;

    BackendKind kind() const override { return BackendKind::Window; }
    bool Screenshot(const std::string& file) override;

private:
    WindowBackend() = default;
    void Render() override;
    void EndFrame() override;
    // Draws the frame in memory and copies what changed to the window.
    void DrawFrame();
    // Copies rows of the frame to the window's surface (any thread, for bands that do not overlap).
    void CopyOut(const PixelBox& box);
    void PumpEvents();
    void Pace();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SoftwareTarget> frame_;
    SDL_Surface* framePixels_ = nullptr; // frame_'s pixels, seen as an SDL surface
    SDL_Surface* surface_ = nullptr;     // the window's, valid for one frame
    bool copyInBands_ = false;           // the surface's format is one the bands convert to
    bool wholeWindow_ = true;            // the window lost its picture (new, resized, exposed)
    bool minimised_ = false;
    std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
};

} // namespace engine
