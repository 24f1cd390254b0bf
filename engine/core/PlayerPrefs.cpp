/*
 * Holds the preferences as one JSON object in memory, read from disk on first access. Getters and
 * setters reach it through Values(), which does the loading; changes raise a dirty flag, and
 * saving writes the whole object out and lowers it.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr size_t kMaxPrefsFile = 4 * 1024 * 1024;

struct PrefsState {
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    bool dirty = false;
};

PrefsState& State() {
    // Never destroyed: objects that outlive main still reach it from their destructors.
    static auto* state = new PrefsState();
    return *state;
}

std::filesystem::path File() {
    return Application::persistentDataPath() / "prefs.json";
}

nlohmann::json& Values() {
    auto& s = State();
    if (!s.loaded) {
        // Set before reading, so a missing or bad file is tried once and the values stay an empty
        // object.
        s.loaded = true;
        std::string text;
        if (ReadFile(File(), text)) {
            nlohmann::json parsed;
            // Text over the limit leaves `parsed` null and a failed parse gives a discarded value;
            // neither is an object, so both end in the error below.
            if (text.size() <= kMaxPrefsFile)
                parsed = nlohmann::json::parse(text, nullptr, false);
            if (parsed.is_object())
                s.values = std::move(parsed);
            else
                Debug::LogError("Ignoring unreadable preferences file " + File().string());
        }
    }
    return s.values;
}

void Set(std::string_view key, nlohmann::json value) {
    Values()[std::string(key)] = std::move(value);
    State().dirty = true;
}

} // namespace

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    auto& v = Values();
    auto it = v.find(std::string(key));
    return it != v.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    auto& v = Values();
    auto it = v.find(std::string(key));
    // Types must match: after SetInt(k, 2) this gives the fallback, while a float 2 is written as
    // 2.0 and loads as a float again.
    return it != v.end() && it->is_number_float() ? it->get<float>() : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    auto& v = Values();
    auto it = v.find(std::string(key));
    return it != v.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, static_cast<double>(value));
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
bool PlayerPrefs::HasKey(std::string_view key) {
    return Values().contains(std::string(key));
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    // erase gives the number removed, so deleting an absent key causes no write.
    if (Values().erase(std::string(key)))
        State().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Values() = nlohmann::json::object();
    State().dirty = true;
}

void PlayerPrefs::Save() {
    auto& s = State();
    // Setters load first, so nothing loaded means nothing to write.
    if (!s.loaded)
        return;
    // A failed write leaves the flag up, and the next SaveIfChanged tries again.
    if (WriteFileAtomic(File(), Values().dump(2)))
        s.dirty = false;
}

void PlayerPrefs::SaveIfChanged() {
    if (State().dirty)
        Save();
}

// Unsaved changes are lost.
void PlayerPrefs::Reset() {
    State() = PrefsState{};
}

} // namespace engine
