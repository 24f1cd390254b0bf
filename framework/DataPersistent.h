#pragma once

#include "engine/render/Sprite.h"
#include "engine/serial/Serializer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Record files: one record graph per named file in the application's data folder.
//
// A save replaces the file atomically (a temporary file beside it, renamed over the old one), so
// a crash or a full disk in mid-save leaves the previous file whole; a failed save logs and
// leaves both the record and the old file as they were. Saves do not wait for the disk: call
// Flush at checkpoints (pause, quit, scene change) to make every file saved since the last one
// durable. A file that exists but cannot be read is kept aside as "<name>.corrupt" before the
// read reports empty, so a fresh record saved in its place cannot destroy the only copy.
// Main thread only.
class DataPersistent final {
public:
    // Saves `data` as the whole content of the file; nothing when `data` is null. True when the
    // file now holds the record.
    template <class T>
    static bool SaveData(std::string_view fileName, const T* data, bool privateFolder = true) {
        if (!data)
            return false;
        return WriteRecordFile(PathOf(fileName, privateFolder), engine::serial::Serialize(*data));
    }
    template <class T>
    static bool SaveData(std::string_view fileName, const std::shared_ptr<T>& data,
                         bool privateFolder = true) {
        return SaveData(fileName, data.get(), privateFolder);
    }

    // The root record of the file when it is a T; empty when the file is missing, unreadable or
    // holds another type. The last reads without a log line and leaves the file in place, but a copy
    // is kept as "<name>.corrupt": a damaged type name reads this way too, and the owner's fresh
    // save would otherwise leave no copy of the player's data.
    template <class T>
    static std::shared_ptr<T> ReadDataExist(std::string_view fileName, bool privateFolder = true) {
        std::filesystem::path path = PathOf(fileName, privateFolder);
        std::string bytes;
        if (!ReadRecordFile(path, bytes))
            return nullptr;
        auto read = engine::serial::Deserialize<T>(bytes);
        if (read.status == engine::serial::ReadStatus::Ok)
            return std::make_shared<T>(std::move(read.value));
        if (read.status == engine::serial::ReadStatus::Error)
            Unreadable(path, read.message);
        else
            KeepCopyAside(path);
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
    // Makes every file saved since the last checkpoint durable (fsync). False when one failed.
    static bool Flush();
    // Files saved since the last checkpoint. Pause, quit and every scene change are checkpoints.
    static size_t UnsyncedCount();

    // The data folder, "/", then the name; the name alone when `privateFolder` is false.
    static std::filesystem::path PathOf(std::string_view fileName, bool privateFolder);

    // Largest record file a read accepts.
    static constexpr uintmax_t kMaxFileBytes = 64u << 20;

private:
    static bool WriteRecordFile(const std::filesystem::path& path, const std::string& bytes);
    static bool ReadRecordFile(const std::filesystem::path& path, std::string& bytes);
    static void Unreadable(const std::filesystem::path& path, std::string_view message);
    static void KeepCopyAside(const std::filesystem::path& path);
};
