#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class Durability { Buffered, Synced };

// Replaces `path` with `bytes` so that a crash at any point leaves either the old file or the new
// one, never a mix: the bytes go to a temporary file in the same folder, which is renamed over the
// old one. Synced also fsyncs the file and its folder, for checkpoints that must survive power loss.
// Returns false (and logs) on failure; the old file is then untouched.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     Durability durability = Durability::Buffered);

// Reads a whole file; false when it cannot be opened or read.
bool ReadFile(const std::filesystem::path& path, std::string& out);

} // namespace engine
