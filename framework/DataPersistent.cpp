/*
 * Moves record bytes between the callers, the save queue and the disk, and sets damaged data
 * aside. The header's templates encode and decode; the code here sees only paths and bytes. Saves
 * go into the queue under their path, and reads ask the queue first, touching the disk only when
 * nothing is pending there. Deleting therefore has to clear both places, and a failed read is
 * handled differently depending on which of the two supplied the bytes.
 */
#include "framework/DataPersistent.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PngCodec.h"
#include "engine/serial/SaveQueue.h"

#include <system_error>

namespace {

// The checkpoints: the application going to the background, quitting, and every scene change.
void HookCheckpoints() {
    // Runs on every save; without the flag each one would add three more listeners, and a
    // checkpoint would flush once for each.
    static bool hooked = false;
    if (hooked)
        return;
    hooked = true;
    engine::Application::pauseChanged.AddPersistentListener([](bool paused) {
        if (paused)
            DataPersistent::Flush();
    });
    engine::Application::quitting.AddPersistentListener([] { DataPersistent::Flush(); });
    engine::SceneManager::sceneUnloaded.AddPersistentListener(
        [](engine::Scene&) { DataPersistent::Flush(); });
}

} // namespace

std::filesystem::path DataPersistent::PathOf(std::string_view fileName, bool privateFolder) {
    if (!privateFolder)
        return std::filesystem::path(fileName);
    return engine::Application::persistentDataPath() / fileName;
}

void DataPersistent::MarkRecordFile(const std::filesystem::path& path, std::function<std::string()> encode) {
    HookCheckpoints();
    engine::serial::SaveQueue::Mark(path, std::move(encode));
}

void DataPersistent::HandOverRecordFile(const std::filesystem::path& path, std::string bytes) {
    HookCheckpoints();
    engine::serial::SaveQueue::HandOver(path, std::move(bytes));
}

// On success fromDisk tells the caller where the bytes came from, which it passes on to Unreadable
// if they do not decode. On failure there is nothing left for the caller to do: a file that exists
// but cannot be read has already gone through Unreadable here.
bool DataPersistent::ReadRecordFile(const std::filesystem::path& path, std::string& bytes, bool& fromDisk) {
    if (auto pending = engine::serial::SaveQueue::Pending(path)) {
        bytes = *pending;
        fromDisk = false;
        return true;
    }
    fromDisk = true;
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (ec) {
        // Not an absence: the file may well be there, so it is neither reported missing nor moved.
        engine::Debug::Log(path.string() + ": " + ec.message());
        return false;
    }
    if (!exists) {
        engine::Debug::Log("Could not find file \"" + path.string() + "\"");
        return false;
    }
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        // The bytes can stay empty: with fromDisk true, Unreadable renames the file and does not
        // look at them.
        Unreadable(path, ec.message(), {}, true);
        return false;
    }
    // Checked before reading, so an oversized file is never loaded into memory. The limit is 64 <<
    // 20 = 67,108,864 bytes, and a file of exactly that size is still read.
    if (size > kMaxFileBytes) {
        Unreadable(path, "file of " + std::to_string(size) + " bytes is too large for a record", {}, true);
        return false;
    }
    if (!engine::ReadFile(path, bytes)) {
        Unreadable(path, "cannot read the file", {}, true);
        return false;
    }
    return true;
}

// Bytes from the disk are kept by renaming their file, which also frees the name for a fresh save.
// Bytes from the queue may have no file yet, so they are written out as a new one.
void DataPersistent::Unreadable(const std::filesystem::path& path, std::string_view message,
                                const std::string& bytes, bool fromDisk) {
    engine::Debug::Log(path.string() + ": " + std::string(message));
    const std::filesystem::path aside = AsidePath(path);
    if (!fromDisk) {
        // The last save itself cannot be read back: keep its bytes and let the owner's fresh save
        // take its place.
        engine::serial::SaveQueue::Discard(path);
        if (engine::WriteFileAtomic(aside, bytes))
            engine::Debug::LogWarning("Kept the unreadable record as " + aside.string());
        return;
    }
    std::error_code ec;
    // When every place is taken, the target already exists and the rename replaces it.
    std::filesystem::rename(path, aside, ec);
    if (ec)
        engine::Debug::LogError("Cannot keep " + path.string() + " aside: " + ec.message());
    else
        engine::Debug::LogWarning("Kept the unreadable file as " + aside.string());
}

void DataPersistent::KeepCopyAside(const std::filesystem::path& path, const std::string& bytes) {
    // The file stays in place until its owner saves, so a second read must not copy it again.
    for (int copy = 0; copy < kKeptCopies; ++copy) {
        // A copy that cannot be read counts as no match, so the search goes on to the next name.
        std::string kept;
        if (engine::ReadFile(AsideName(path, copy), kept) && kept == bytes)
            return;
    }
    engine::WriteFileAtomic(AsidePath(path), bytes);
}

std::filesystem::path DataPersistent::AsideName(const std::filesystem::path& path, int copy) {
    std::filesystem::path aside = path;
    // Appended with += and not /=, so the suffix joins the file name and the copy stays in the
    // same folder: "save.dat" with copy 4 becomes "save.dat.corrupt.4".
    aside += copy == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(copy);
    return aside;
}

std::filesystem::path DataPersistent::AsidePath(const std::filesystem::path& path) {
    // Tries copies 0 to 3. Copy 4 is returned without a check, so it is the one place that gets
    // overwritten.
    for (int copy = 0; copy < kKeptCopies - 1; ++copy) {
        std::error_code ec;
        // A place whose check fails counts as taken, since a copy may be there.
        if (!std::filesystem::exists(AsideName(path, copy), ec) && !ec)
            return AsideName(path, copy);
    }
    return AsideName(path, kKeptCopies - 1);
}

// Pictures bypass the save queue: the file is written before this returns, and Flush and
// UnsyncedCount do not cover it.
bool DataPersistent::SaveTexture2D(std::string_view fileName, const engine::SpriteImage& texture,
                                   bool privateFolder) {
    const std::filesystem::path path = PathOf(fileName, privateFolder);
    std::string error;
    if (!engine::PngCodec::Write(path, texture, error)) {
        engine::Debug::LogError(path.string() + ": " + error);
        return false;
    }
    engine::Debug::Log("Saving " + path.string() + " success!");
    return true;
}

std::shared_ptr<engine::SpriteImage> DataPersistent::ReadTexture2D(std::string_view fileName, int, int,
                                                                   bool privateFolder) {
    const std::filesystem::path path = PathOf(fileName, privateFolder);
    std::string error;
    auto texture = engine::PngCodec::Read(path, error);
    if (!texture)
        engine::Debug::Log(path.string() + ": " + error);
    return texture;
}

void DataPersistent::ClearData(std::string_view fileName, bool privateFolder) {
    std::filesystem::path path = PathOf(fileName, privateFolder);
    // Before the removal: a save still waiting in the queue would otherwise be written later and
    // bring the file back.
    engine::serial::SaveQueue::Discard(path);
    std::error_code ec;
    // Removing a file that does not exist sets no error, so that case logs nothing.
    std::filesystem::remove(path, ec);
    if (ec)
        engine::Debug::LogError("Cannot delete " + path.string() + ": " + ec.message());
}

void DataPersistent::ClearAll() {
    const std::filesystem::path& folder = engine::Application::persistentDataPath();
    engine::serial::SaveQueue::DiscardAll();
    std::error_code ec;
    // A folder that cannot be opened gives an empty range. Each entry has an error code of its
    // own, so one that cannot be deleted does not stop the rest.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code removeError;
        std::filesystem::remove_all(entry.path(), removeError);
        if (removeError)
            engine::Debug::LogError("Cannot delete " + entry.path().string() + ": " + removeError.message());
    }
    engine::Debug::Log("Clear Data Success " + folder.string());
}

bool DataPersistent::Flush() {
    return engine::serial::SaveQueue::Flush();
}

size_t DataPersistent::UnsyncedCount() {
    return engine::serial::SaveQueue::PendingCount();
}
