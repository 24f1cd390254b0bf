#pragma once

#include "engine/core/Event.h"

#include <string_view>

namespace engine::sdk {

enum class AppState { Foreground, Background };

std::string_view ToString(AppState state);

// The mobile-ads SDK's foreground/background notifier. The window's focus and minimise events
// (Application::focusChanged / pauseChanged) drive it; a change is announced once, from the next
// per-frame step.
class AppStateNotifier final {
public:
    static inline Event<AppState> appStateChanged;

    static AppState state();
    // As if the window had gone to the background or come back; for tests and scripted runs.
    static void Simulate(AppState state);

    // Subscribes to the application's notifications; the per-frame step calls it, only the first
    // call does anything.
    static void Attach();
};

} // namespace engine::sdk
