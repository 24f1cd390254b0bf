#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A sound known by name: the file data/Audio/<name>.wav or .ogg when the game ships one. A clip
// without a file is still a clip: it plays silently and lasts 0 s, never an error.
class AudioClip final {
public:
    // The clip of that name, loaded once and shared; null only for an empty name.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);
    static void ClearCache();

    const std::string& name() const { return name_; }
    // Seconds at pitch 1; 0 without a file or when the file cannot be read.
    float length() const { return length_; }
    bool hasFile() const { return file_.has_value(); }
    const std::optional<std::filesystem::path>& file() const { return file_; }

    AudioClip(std::string name, std::optional<std::filesystem::path> file, float length)
        : name_(std::move(name)), file_(std::move(file)), length_(length) {}

private:
    std::string name_;
    std::optional<std::filesystem::path> file_;
    float length_ = 0.f;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
