/*
 * Holds the process-wide application state in one object that the static methods of Application
 * read and change, without locking. The data folder is settled on first use and the device id is
 * kept in a file inside it, so another folder has to be set before either is asked for. Quit only
 * raises a flag, which stays up until ClearQuit or Reset.
 */
#include "engine/core/Application.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"

#include <cstdlib>

namespace engine {
namespace {

struct AppState {
    std::filesystem::path dataPath;
    std::string deviceId;
    std::string lastUrl;
    bool quit = false;
};

AppState& State() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* state = new AppState();
    return *state;
}

std::filesystem::path DefaultDataPath() {
    // An empty variable counts as unset; joining it would give the relative path "railfort".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "railfort";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "railfort";
    return std::filesystem::temp_directory_path() / "railfort";
}

} // namespace

const std::filesystem::path& Application::persistentDataPath() {
    auto& s = State();
    if (s.dataPath.empty()) {
        s.dataPath = DefaultDataPath();
        std::error_code ec;
        std::filesystem::create_directories(s.dataPath, ec);
    }
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    auto& s = State();
    s.dataPath = std::move(path);
    // The cached id came from the old folder, so the next request loads or makes one in the new
    // folder.
    s.deviceId.clear();
    std::error_code ec;
    std::filesystem::create_directories(s.dataPath, ec);
    if (ec)
        Debug::LogError("Cannot create the data folder " + s.dataPath.string() + ": " + ec.message());
}

namespace {

std::string LoadOrMakeDeviceId(const std::filesystem::path& file) {
    std::string stored;
    if (ReadFile(file, stored) && stored.size() == 32)
        return stored;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    // Each half spends one 64-bit draw four bits at a time, lowest first: bits ending in 0x2f push
    // 'f', then '2'. Two halves of 16 digits give the 32 characters the length test above expects.
    for (int half = 0; half < 2; ++half)
        for (uint64_t bits = Random::NextBits(), i = 0; i < 16; ++i, bits >>= 4)
            id.push_back(kHex[bits & 15]);
    WriteFileAtomic(file, id);
    return id;
}

} // namespace

const std::string& Application::version() {
    static const std::string version = RAILFORT_VERSION;
    return version;
}

const std::string& Application::deviceUniqueIdentifier() {
    auto& s = State();
    if (s.deviceId.empty())
        s.deviceId = LoadOrMakeDeviceId(persistentDataPath() / "device_id");
    return s.deviceId;
}

bool Application::OpenURL(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        Debug::LogWarning("OpenURL refused a non-web address: " + std::string(url));
        return false;
    }
    // Recorded even when no opener is set, so true means accepted, not shown.
    State().lastUrl = std::string(url);
    if (urlOpener)
        urlOpener(State().lastUrl);
    return true;
}

const std::string& Application::lastOpenedURL() {
    return State().lastUrl;
}
void Application::Quit() {
    State().quit = true;
}
bool Application::quitRequested() {
    return State().quit;
}
void Application::ClearQuit() {
    State().quit = false;
}

// The data folder, device id and urlOpener survive a reset.
void Application::Reset() {
    State().quit = false;
    State().lastUrl.clear();
    targetFrameRate = -1;
    isFocused = true;
}

} // namespace engine
