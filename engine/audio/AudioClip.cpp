/*
 * Looks sounds up by name and shares one clip for each, remembering names without a file too, so a
 * missing sound is searched for once until ClearCache.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/ClipLength.h"
#include "engine/core/Resources.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, AudioClipPtr, std::less<>>& Cache() {
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    return cache;
}

} // namespace

AudioClipPtr AudioClip::Load(std::string_view name) {
    if (name.empty())
        return nullptr;
    auto& cache = Cache();
    // The map's transparent std::less<> lets a string_view be looked up without building a string.
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    const std::string path = "Audio/" + std::string(name);
    std::optional<std::filesystem::path> file = Resources::Locate(path, ".wav");
    if (!file)
        file = Resources::Locate(path, ".ogg");
    float length = file ? ClipLengthSeconds(*file) : 0.f;
    auto clip = std::make_shared<const AudioClip>(std::string(name), file, length);
    cache.emplace(std::string(name), clip);
    return clip;
}

void AudioClip::ClearCache() {
    // Clips still held elsewhere stay alive.
    Cache().clear();
}

} // namespace engine
