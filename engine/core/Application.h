#pragma once

#include "engine/core/Event.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The running application: its data folder, frame rate, identity and life-cycle notifications.
class Application final {
public:
    // The folder for the profile and every other file the game keeps: --data-dir, else
    // $XDG_DATA_HOME/railfort (~/.local/share/railfort). Created on first use.
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    static inline int targetFrameRate = -1;
    static inline std::string productName = "railfort";
    // The build's version, "1.0.0": the project's version in CMake.
    static const std::string& version();
    static inline bool isFocused = true;
    static inline bool runInBackground = false;

    // A random id made once and kept in the data folder; drawn from Random, so a seeded run on a
    // fresh folder makes the same id.
    static const std::string& deviceUniqueIdentifier();

    // Only http and https addresses are opened; anything else is refused and logged.
    static bool OpenURL(std::string_view url);
    static const std::string& lastOpenedURL();
    // The backend that opens an accepted address (the window's browser call); none headless.
    static inline std::function<void(const std::string&)> urlOpener;

    static void Quit();
    static bool quitRequested();
    static void ClearQuit();

    // Raised by the runtime after it has told every behaviour.
    static inline Event<bool> focusChanged;
    static inline Event<bool> pauseChanged;
    static inline Event<> quitting;

    static void Reset();
};

} // namespace engine
