/*
 * Chooses where a run's frames go and passes the render and frame-end phases to the current
 * backend. Constructing a backend makes it current and installs the driver hooks; destroying it
 * withdraws it. The phase hooks are registered once at start-up and find the backend through one
 * pointer, doing nothing while it is null.
 */
#include "engine/backend/Backend.h"

#include "engine/backend/DriverSupport.h"
#include "engine/backend/SoftwareTarget.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

Backend* gCurrent = nullptr;

// Draws only when a screenshot is asked for, so headless runs pay nothing per frame.
class OffscreenBackend final : public Backend {
public:
    BackendKind kind() const override { return BackendKind::Offscreen; }
    bool Screenshot(const std::string& file) override {
        // Made on the first screenshot and again when the screen size has changed, since a target
        // is built for one size.
        if (!target_ || target_->width() != Screen::width || target_->height() != Screen::height)
            target_ = std::make_unique<SoftwareTarget>(Screen::width, Screen::height);
        target_->RenderFrame();
        return target_->SavePng(file);
    }

private:
    std::unique_ptr<SoftwareTarget> target_;
};

class NoBackend final : public Backend {
public:
    BackendKind kind() const override { return BackendKind::None; }
    bool Screenshot(const std::string& file) override {
        Debug::LogError("Screenshot " + file + " not written: this run draws nothing");
        return false;
    }
};

} // namespace

// Backend's Render and EndFrame are protected, and this friend lets the hook lambdas reach them.
// It stays outside the unnamed namespaces because the friend declaration names
// engine::BackendHooks.
struct BackendHooks {
    static void Render() {
        if (gCurrent)
            gCurrent->Render();
    }
    static void EndFrame() {
        if (gCurrent)
            gCurrent->EndFrame();
    }
};

namespace {
HookRegistration render(FramePhase::Render, 0, [] { BackendHooks::Render(); });
HookRegistration endFrame(FramePhase::FrameEnd, 1000, [] { BackendHooks::EndFrame(); });
} // namespace

Backend::Backend() {
    gCurrent = this;
    DriverSupport::Install();
}

Backend::~Backend() {
    // A backend created later may have taken over, and the death of an older one must not unset
    // it.
    if (gCurrent == this)
        gCurrent = nullptr;
}

Backend* Backend::current() {
    return gCurrent;
}

std::unique_ptr<Backend> Backend::Create(BackendKind kind) {
    if (kind == BackendKind::Window) {
        if (auto window = WindowBackend::Open(kWindowWidth, kWindowHeight))
            return window;
        Debug::LogWarning("Falling back to drawing off screen");
        // Changing the kind lets the next check make the off-screen backend, which then becomes
        // the current one.
        kind = BackendKind::Offscreen;
    }
    if (kind == BackendKind::Offscreen)
        return std::make_unique<OffscreenBackend>();
    return std::make_unique<NoBackend>();
}

} // namespace engine
