#pragma once

#include "engine/render/Sprite.h"
#include "engine/serial/Serializer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Record files: one record graph per named file in the application's data folder.
//
// Saves are off the frame: a save hands the record to the engine's save queue, and once a frame,
// after the frame's updates, each saved file is encoded once and written by a writer thread, which
// replaces it atomically (a temporary file beside it, fsync, rename). A crash or a full disk in
// mid-save leaves the previous file whole, and a file never goes back to an older state. A read
// sees the last save, even before it reaches the disk. Flush (pause, quit, every scene change)
// waits until every save is on disk. A file that exists but cannot be read is kept aside as
// "<name>.corrupt" (then "<name>.corrupt.1", ...) before the read reports empty, so a fresh record
// saved in its place cannot destroy the only copy. Main thread only.
class DataPersistent final {
public:
    // Marks the file to be saved with the record as it stands at the end of the frame (the queue
    // keeps the record alive until then); nothing when `data` is null. True when marked.
    template <class T>
    static bool SaveData(std::string_view fileName, const std::shared_ptr<T>& data,
                         bool privateFolder = true) {
        if (!data)
            return false;
        MarkRecordFile(PathOf(fileName, privateFolder), [data] { return engine::serial::Serialize(*data); });
        return true;
    }
    // A record the caller owns cannot be kept until the end of the frame, so it is encoded at once;
    // the file is still written off the frame. Nothing when `data` is null. True when handed over.
    template <class T>
    static bool SaveData(std::string_view fileName, const T* data, bool privateFolder = true) {
        if (!data)
            return false;
        HandOverRecordFile(PathOf(fileName, privateFolder), engine::serial::Serialize(*data));
        return true;
    }

    // The root record of the file when it is a T; empty when the file is missing, unreadable or
    // holds another type. The last reads without a log line and leaves the file in place, but a copy
    // is kept aside: a damaged type name reads this way too, and the owner's fresh save would
    // otherwise leave no copy of the player's data.
    template <class T>
    static std::shared_ptr<T> ReadDataExist(std::string_view fileName, bool privateFolder = true) {
        std::filesystem::path path = PathOf(fileName, privateFolder);
        std::string bytes;
        bool fromDisk = false;
        if (!ReadRecordFile(path, bytes, fromDisk))
            return nullptr;
        auto read = engine::serial::Deserialize<T>(bytes);
        if (read.status == engine::serial::ReadStatus::Ok)
            return std::make_shared<T>(std::move(read.value));
        if (read.status == engine::serial::ReadStatus::Error)
            Unreadable(path, read.message, bytes, fromDisk);
        else
            KeepCopyAside(path, bytes);
        return nullptr;
    }

    // Writes the picture as a PNG file and logs "Saving <path> success!"; false, with the reason
    // logged, when it cannot be written.
    static bool SaveTexture2D(std::string_view fileName, const engine::SpriteImage& texture,
                              bool privateFolder = true);
    // The picture of a PNG file; null, with the reason logged, when the file is missing or no
    // image. Loading image bytes gives the texture the file's own size, whatever size was asked.
    static std::shared_ptr<engine::SpriteImage> ReadTexture2D(std::string_view fileName, int width,
                                                              int height, bool privateFolder = true);

    // Deletes the file; nothing when it does not exist.
    static void ClearData(std::string_view fileName, bool privateFolder = true);
    // Deletes every file and folder inside the data folder.
    static void ClearAll();
    // Waits until every file saved so far is written and synced. False when a write failed.
    static bool Flush();
    // Files saved whose newest record is not yet on disk. Pause, quit and every scene change flush.
    static size_t UnsyncedCount();

    // The data folder, "/", then the name; the name alone when `privateFolder` is false.
    static std::filesystem::path PathOf(std::string_view fileName, bool privateFolder);

    // Largest record file a read accepts.
    static constexpr uintmax_t kMaxFileBytes = 64u << 20;
    // Damaged copies kept of one file: the first ones, the newest taking the last place when full.
    static constexpr int kKeptCopies = 5;

private:
    static void MarkRecordFile(const std::filesystem::path& path, std::function<std::string()> encode);
    static void HandOverRecordFile(const std::filesystem::path& path, std::string bytes);
    // The newest bytes of the file: the last save when it is not on disk yet, else the file's.
    static bool ReadRecordFile(const std::filesystem::path& path, std::string& bytes, bool& fromDisk);
    static void Unreadable(const std::filesystem::path& path, std::string_view message,
                           const std::string& bytes, bool fromDisk);
    static void KeepCopyAside(const std::filesystem::path& path, const std::string& bytes);
    // "<name>.corrupt" for the first copy, then "<name>.corrupt.1", ...
    static std::filesystem::path AsideName(const std::filesystem::path& path, int copy);
    // The first free place for a damaged copy, or the last place when all are taken.
    static std::filesystem::path AsidePath(const std::filesystem::path& path);
};
