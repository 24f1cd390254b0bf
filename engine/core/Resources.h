#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The game's data under data/, by resource path ("Manager/User" -> data/Manager/User.json).
// The folder is $RAILFORT_DATA when set, else the one the build was made from.
class Resources final {
public:
    static const std::filesystem::path& dataRoot();
    static void SetDataRoot(std::filesystem::path root);

    // Parsed once and kept; null when missing or not valid JSON (logged).
    static const nlohmann::json* LoadJson(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".txt");
    // The file for a resource path with the given extension, when it exists.
    static std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
    static bool Exists(std::string_view path, std::string_view extension = ".json");
    static void ClearCache();
};

} // namespace engine
