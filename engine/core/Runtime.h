#pragma once

#include <functional>

namespace engine {

// Points of the frame where engine subsystems (physics, tweens, skeletons, services, drawing) run.
enum class FramePhase {
    FrameStart,     // after input, before scene loads and Start
    FixedStep,      // after each round of FixedUpdate: the physics step and its trigger callbacks
    PreUpdate,      // after delayed calls, before Update
    PostUpdate,     // after Update and the routines' frame pass, before the starts ahead of LateUpdate
    PostLateUpdate, // after LateUpdate
    Render,         // after the frame's destroys
    FrameEnd,       // after end-of-frame routines
};

// One frame of the game, in the order the game relies on.
class Runtime final {
public:
    // Lower orders run first within a phase.
    static void AddHook(FramePhase phase, int order, std::function<void()> hook);

    // Advances the clock by `unscaledDelta` seconds and runs one frame.
    static void Step(double unscaledDelta);

    // Application notifications: every active behaviour first, then the application's events.
    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);

    // End of the run: OnApplicationQuit, then every object is disabled and destroyed.
    static void Shutdown();
};

struct HookRegistration {
    HookRegistration(FramePhase phase, int order, std::function<void()> hook) {
        Runtime::AddHook(phase, order, std::move(hook));
    }
};

} // namespace engine
