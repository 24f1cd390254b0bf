#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small key-value preferences in one file of the data folder ("prefs.json"), replaced atomically.
// Changes are written at the end of the frame, on Save and when the application quits.
class PlayerPrefs final {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    // Writes pending changes; the runtime calls it once a frame.
    static void SaveIfChanged();
    // Forgets what is in memory, so the next read loads the file again.
    static void Reset();
};

} // namespace engine
