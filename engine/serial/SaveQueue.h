#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine::serial {

// Record files saved off the frame. A save only marks its file; once a frame, after the frame's
// updates, every marked file is encoded once and its bytes go to one writer thread, which replaces
// the file atomically and durably (temporary file beside it, fsync, rename). The writer always
// writes the newest bytes handed over for a file, so a file on disk never goes back to an older
// state, and a kill at any moment leaves the last whole file. Main thread only, except the writer.
class SaveQueue final {
public:
    using Encoder = std::function<std::string()>;

    // Marks the file to be saved with what `encode` gives at the end of the frame; a later mark of
    // the same file replaces this one. `encode` must keep what it reads alive.
    static void Mark(const std::filesystem::path& path, Encoder encode);
    // Hands bytes already encoded to the writer.
    static void HandOver(const std::filesystem::path& path, std::string bytes);
    // Encodes every marked file and hands the bytes to the writer; the engine runs it at the end of
    // each frame.
    static void HandOverMarked();

    // The newest bytes of the file that may not be on disk yet (a mark is handed over first), so a
    // save followed by a read sees its own write; null when the disk holds the newest state.
    static std::shared_ptr<const std::string> Pending(const std::filesystem::path& path);

    // Forgets the file's mark and unwritten bytes and waits for a write of it in flight, so that
    // nothing recreates it after the caller deletes it.
    static void Discard(const std::filesystem::path& path);
    static void DiscardAll();

    // Hands over every mark and waits until the writer has written and synced all of it. False when
    // a write failed since the last flush.
    static bool Flush();
    // Files marked or handed over whose newest bytes are not yet on disk.
    static std::size_t PendingCount();
};

} // namespace engine::serial
