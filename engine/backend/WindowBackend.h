#pragma once

#include "engine/backend/Backend.h"
#include "engine/backend/SoftwareTarget.h"

#include <chrono>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// A resizable SDL window: the frame is drawn in the render phase and shown, window events feed
// engine::Input after each frame, focus loss and minimising are the application's focus and pause
// notifications, closing quits, and frames are paced to the target frame rate (60 by default).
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
    // Draws the frame in memory and uploads it to the window's texture.
    void DrawFrame();
    void PumpEvents();
    void Pace();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    std::unique_ptr<SoftwareTarget> frame_;
    bool minimised_ = false;
    std::chrono::steady_clock::time_point nextFrame_ = std::chrono::steady_clock::now();
};

} // namespace engine
