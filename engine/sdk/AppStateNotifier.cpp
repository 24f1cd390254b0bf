/*
 * Reduces two window signals, focus and pause, to a single foreground/background state. Attach
 * connects both signals to Simulate, which drops repeats, stores the new state and queues the
 * announcement.
 */
#include "engine/sdk/AppStateNotifier.h"

#include "engine/core/Application.h"
#include "engine/sdk/Services.h"

#include <string>

namespace engine::sdk {
namespace {

struct NotifierState {
    AppState state = AppState::Foreground;
    bool attached = false;
};

NotifierState& State() {
    static NotifierState state;
    return state;
}

} // namespace

std::string_view ToString(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

AppState AppStateNotifier::state() {
    return State().state;
}

void AppStateNotifier::Simulate(AppState state) {
    // Focus and minimise both arrive when a window is hidden; only a real change is announced.
    if (State().state == state)
        return;
    // The state changes at once but the event comes later, so state() can be ahead of the
    // listeners. Each event carries its own captured value: going to the background and back
    // before a delivery announces Background, then Foreground.
    State().state = state;
    Services::Post(Due::Now(), "app state: " + std::string(ToString(state)),
                   [state] { appStateChanged.Invoke(state); });
}

void AppStateNotifier::Attach() {
    if (State().attached)
        return;
    State().attached = true;
    Application::focusChanged.AddPersistentListener(
        [](bool focused) { Simulate(focused ? AppState::Foreground : AppState::Background); });
    Application::pauseChanged.AddPersistentListener(
        [](bool paused) { Simulate(paused ? AppState::Background : AppState::Foreground); });
}

} // namespace engine::sdk
