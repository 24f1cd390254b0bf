/*
 * Keeps the process-wide settings and callback queue of the simulated services. Settings come from
 * LoadSettings and LayerSettings, or from the first call of settings(), and pass through
 * ReadSettingsFile. Callbacks enter the queue through Post and are delivered by Step, which a hook
 * runs before Update.
 */
#include "engine/sdk/Services.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/runtime/RunOptions.h"
#include "engine/sdk/AppStateNotifier.h"

#include <nlohmann/json.hpp>

namespace engine::sdk {
namespace {

// 1048576 bytes, checked against the file's size before its content is read into memory.
constexpr uintmax_t kMaxSettingsBytes = 1 << 20;

// The loaded flag records that loading was tried, not that it succeeded, so a missing file is not
// looked for again on each access.
struct ServiceState {
    ServiceSettings settings;
    bool loaded = false;
    CallbackQueue queue;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

// Services run before the frame's Update, so that the game sees a callback's effects in the
// same frame, as it would from an SDK that forwards in its own early update.
HookRegistration step(FramePhase::PreUpdate, 100, [] { Services::Step(); });

// An unreadable or malformed file leaves the output untouched. When FromJson finds errors, the
// result is false but the valid values have been stored.
bool ReadSettingsFile(const std::filesystem::path& file, ServiceSettings& out) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxSettingsBytes) {
        Debug::LogError("Service settings: cannot read " + file.string() +
                        (ec ? ": " + ec.message() : std::string(": larger than 1 MiB")));
        return false;
    }
    std::string text;
    if (!ReadFile(file, text)) {
        Debug::LogError("Service settings: cannot read " + file.string());
        return false;
    }
    // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Debug::LogError("Service settings: " + file.string() + " is not valid JSON");
        return false;
    }
    return ServiceSettings::FromJson(json, out);
}

} // namespace

ServiceOverlays Services::overlays;

bool Services::LoadSettings(const std::filesystem::path& path) {
    auto& s = State();
    // Starts again from the defaults, so nothing from an earlier load or layer remains.
    s.settings = ServiceSettings{};
    s.loaded = true;
    std::filesystem::path file = path;
    if (file.empty()) {
        auto located = Resources::Locate("Settings/services", ".json");
        if (!located) {
            Debug::LogWarning(
                "Service settings: no data/Settings/services.json; using the built-in defaults");
            return false;
        }
        file = *located;
    }
    return LayerSettings(file);
}

bool Services::LayerSettings(const std::filesystem::path& path) {
    auto& s = State();
    // Keeps a later settings() call from loading the default file and wiping out this layer.
    s.loaded = true;
    bool ok = ReadSettingsFile(path, s.settings);
    Debug::Log("[sdk] settings from " + path.string() + (ok ? "" : " (with errors)"));
    return ok;
}

// A script of a few outcomes keeps the shipped ids, latencies and remote values.
ServiceSettings& Services::settings() {
    auto& s = State();
    if (!s.loaded) {
        // This must come first, because LoadSettings resets what the command line's file would
        // have set.
        LoadSettings({});
        if (!RunOptions::settingsPath.empty())
            LayerSettings(RunOptions::settingsPath);
    }
    return s.settings;
}

void Services::Post(Due due, std::string label, std::function<void()> callback) {
    State().queue.Post(due, std::move(label), std::move(callback));
}

bool Services::deliveringCallbacks() {
    return State().queue.delivering();
}

size_t Services::pendingCallbacks() {
    return State().queue.pending();
}

void Services::Step() {
    AppStateNotifier::Attach();
    State().queue.Deliver();
}

} // namespace engine::sdk
