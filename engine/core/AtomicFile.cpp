/*
 * Writes a whole file through a temporary sibling and reads whole files back. The order of a write
 * matters: all bytes, the optional sync and the close must succeed before the rename, the one step
 * that touches the target. A failure up to and including the rename logs, removes any temporary
 * file and returns false.
 */
#include "engine/core/AtomicFile.h"

#include "engine/core/Debug.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

bool SyncPath(const std::filesystem::path& path, int flags) {
    int fd = ::open(path.c_str(), flags);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Reads errno, so call it before close or unlink can overwrite the value.
std::string Describe(const std::filesystem::path& path, const char* what) {
    return std::string("Cannot ") + what + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
    std::error_code ec;
    // The error is not tested here, because a folder that is still missing makes the open below
    // fail and log.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), ec);
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogError(Describe(temp, "create"));
        return false;
    }
    size_t done = 0;
    // write may take only part of the data: if 6 of 10 bytes go out, the next pass offers the last
    // 4.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Debug::LogError(Describe(temp, "write"));
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (durability == Durability::Synced && ::fsync(fd) != 0) {
        Debug::LogError(Describe(temp, "sync"));
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        Debug::LogError(Describe(temp, "close"));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Debug::LogError(Describe(path, "replace"));
        ::unlink(temp.c_str());
        return false;
    }
    // The new name is an entry in the folder, which needs its own fsync to survive power loss.
    if (durability == Durability::Synced) {
        auto folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        SyncPath(folder, O_RDONLY | O_DIRECTORY);
    }
    return true;
}

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return false;
    // `out` changes only on success; an empty file succeeds and gives an empty string.
    out = std::move(buffer).str();
    return true;
}

} // namespace engine
