/*
 * Finds data files under one root folder and reads them as JSON or text. Locate turns a resource
 * path into a file and the loaders build on it; LoadJson keeps its results, while LoadText reads
 * the file on each call.
 */
#include "engine/core/Resources.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"

#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct ResourceState {
    std::filesystem::path root;
    // An empty optional records a failed load. Map entries do not move, so pointers from LoadJson
    // survive later loads, until ClearCache or SetDataRoot.
    std::map<std::string, std::optional<nlohmann::json>, std::less<>> cache;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// Resource paths come from the game's own code and data; refuse anything that climbs out.
bool SafePath(std::string_view path) {
    // Two dots in a row are refused anywhere, so "a..b" fails as well as "../a".
    return !path.empty() && path.front() != '/' && path.find("..") == std::string_view::npos;
}

} // namespace

const std::filesystem::path& Resources::dataRoot() {
    auto& s = State();
    if (s.root.empty()) {
        const char* env = std::getenv("RAILFORT_DATA");
        // An empty variable counts as unset. The choice is kept, so later changes to the
        // environment have no effect.
        s.root = env && *env ? std::filesystem::path(env) : std::filesystem::path(RAILFORT_DATA_DIR);
    }
    return s.root;
}

void Resources::SetDataRoot(std::filesystem::path root) {
    State().root = std::move(root);
    // Cached results belong to the old root.
    ClearCache();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path, std::string_view extension) {
    if (!SafePath(path))
        return std::nullopt;
    auto file = dataRoot() / (std::string(path) + std::string(extension));
    std::error_code ec;
    // With the error code, a path that cannot be queried gives false instead of throwing.
    if (std::filesystem::is_regular_file(file, ec))
        return file;
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    return Locate(path, extension).has_value();
}

const nlohmann::json* Resources::LoadJson(std::string_view path) {
    auto& cache = State().cache;
    if (auto it = cache.find(path); it != cache.end())
        return it->second ? &*it->second : nullptr;
    std::optional<nlohmann::json> value;
    if (auto file = Locate(path, ".json")) {
        std::string text;
        if (ReadFile(*file, text)) {
            auto parsed = nlohmann::json::parse(text, nullptr, false);
            if (parsed.is_discarded())
                Debug::LogError("Resource " + std::string(path) + " is not valid JSON");
            else
                value = std::move(parsed);
        }
    }
    // Failures are stored too, so a missing or broken file is not read or logged again until the
    // cache is cleared.
    auto [it, _] = cache.emplace(std::string(path), std::move(value));
    return it->second ? &*it->second : nullptr;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
    auto file = Locate(path, extension);
    std::string text;
    if (!file || !ReadFile(*file, text))
        return std::nullopt;
    return text;
}

void Resources::ClearCache() {
    State().cache.clear();
}

} // namespace engine
