#include "framework/DataPersistent.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PngCodec.h"

#include <set>
#include <system_error>

namespace {

// Files saved since the last checkpoint.
std::set<std::filesystem::path>& Unsynced() {
    static std::set<std::filesystem::path> paths;
    return paths;
}

// The checkpoints: the application going to the background, quitting, and every scene change.
void HookCheckpoints() {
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

bool DataPersistent::WriteRecordFile(const std::filesystem::path& path, const std::string& bytes) {
    if (!engine::WriteFileAtomic(path, bytes, engine::Durability::Buffered))
        return false;
    Unsynced().insert(path);
    HookCheckpoints();
    return true;
}

bool DataPersistent::ReadRecordFile(const std::filesystem::path& path, std::string& bytes) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        engine::Debug::Log("Could not find file \"" + path.string() + "\"");
        return false;
    }
    uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        Unreadable(path, ec.message());
        return false;
    }
    if (size > kMaxFileBytes) {
        Unreadable(path, "file of " + std::to_string(size) + " bytes is too large for a record");
        return false;
    }
    if (!engine::ReadFile(path, bytes)) {
        Unreadable(path, "cannot read the file");
        return false;
    }
    return true;
}

void DataPersistent::Unreadable(const std::filesystem::path& path, std::string_view message) {
    engine::Debug::Log(path.string() + ": " + std::string(message));
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec)
        engine::Debug::LogError("Cannot keep " + path.string() + " aside: " + ec.message());
    else
        engine::Debug::LogWarning("Kept the unreadable file as " + aside.string());
    Unsynced().erase(path);
}

void DataPersistent::KeepCopyAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".corrupt";
    std::error_code ec;
    std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, ec);
}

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
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec)
        engine::Debug::LogError("Cannot delete " + path.string() + ": " + ec.message());
    Unsynced().erase(path);
}

void DataPersistent::ClearAll() {
    const std::filesystem::path& folder = engine::Application::persistentDataPath();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code removeError;
        std::filesystem::remove_all(entry.path(), removeError);
        if (removeError)
            engine::Debug::LogError("Cannot delete " + entry.path().string() + ": " + removeError.message());
    }
    Unsynced().clear();
    engine::Debug::Log("Clear Data Success " + folder.string());
}

bool DataPersistent::Flush() {
    bool ok = true;
    for (const auto& path : Unsynced()) {
        if (!engine::SyncFile(path)) {
            engine::Debug::LogError("Cannot sync " + path.string());
            ok = false;
        }
    }
    Unsynced().clear();
    return ok;
}

size_t DataPersistent::UnsyncedCount() {
    return Unsynced().size();
}
