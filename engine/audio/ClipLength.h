#pragma once

#include <filesystem>

namespace engine {

// Reads a sound file's length in seconds from its headers alone, so headless runs know clip lengths
// without decoding: WAV from its format and data chunks, Ogg Vorbis from its identification header
// and last page. 0 for anything unreadable.
float ClipLengthSeconds(const std::filesystem::path& file);

} // namespace engine
