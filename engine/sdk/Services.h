#pragma once

#include "engine/sdk/CallbackQueue.h"
#include "engine/sdk/ServiceSettings.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine::sdk {

// What a window shows of the simulated services; set by the overlay layer when a window runs.
// Left empty (headless, tests), the settings decide how ads end and how the consent form is answered.
struct ServiceOverlays {
    // A full-screen ad went up; the overlay reads FullScreenAd for its placement and countdown.
    std::function<void()> adShown;
    // The consent form wants an answer: ConsentForm::Answer(agree) gives it.
    std::function<void()> consentFormShown;
};

// The shared machinery of the simulated SDKs: their settings, their callback queue and the
// per-frame step that delivers it (a frame hook before Update).
class Services final {
public:
    // Reads the settings file over the built-in defaults; an empty path means
    // data/Settings/services.json. A missing or invalid file is logged and leaves the built-in
    // defaults for what it got wrong.
    static bool LoadSettings(const std::filesystem::path& path);
    // Reads a settings file over the settings in force, so it names only what it changes.
    static bool LayerSettings(const std::filesystem::path& path);
    // The settings in force, loaded on first use: data/Settings/services.json with the command
    // line's file (--settings) laid over it. Tests may change them (the `shows` queues script the
    // next ads).
    static ServiceSettings& settings();

    // Queues a callback for the main thread's per-frame step.
    static void Post(Due due, std::string label, std::function<void()> callback);
    // True while the per-frame step is delivering callbacks, on the thread running it.
    static bool deliveringCallbacks();
    static size_t pendingCallbacks();

    // The per-frame step; the frame hook calls it.
    static void Step();

    static ServiceOverlays overlays;
};

} // namespace engine::sdk
