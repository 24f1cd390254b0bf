/*
 * Finds a sound's duration from small reads of its file. ClipLengthSeconds checks the size and the
 * first 12 bytes, then hands the open stream to the WAV or the Ogg reader by signature. Both go
 * through ReadAt, which seeks for itself, so neither depends on where an earlier read left the
 * stream. A failure comes back as 0, the same as a sound of no length.
 */
#include "engine/audio/ClipLength.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

// Headers and the tail we look at are small; a sound file of the game is far below this.
constexpr std::uintmax_t kMaxFileBytes = 256u * 1024u * 1024u;
constexpr size_t kOggTailBytes = 64 * 1024;

// Built byte by byte, lowest first, so neither the host's byte order nor alignment matters.
uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t U64(const unsigned char* p) {
    return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32);
}

bool ReadAt(std::ifstream& in, std::uintmax_t offset, size_t count, std::vector<unsigned char>& out) {
    out.resize(count);
    // A read that hit the end leaves fail bits set, and the seek would fail until they are
    // cleared.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
    // Cut to what arrived, so a short read shows in the size as well as in the result.
    out.resize(static_cast<size_t>(in.gcount()));
    return out.size() == count;
}

float WavLength(std::ifstream& in, std::uintmax_t size) {
    std::vector<unsigned char> b;
    uint32_t byteRate = 0;
    std::uintmax_t pos = 12;
    while (pos + 8 <= size) {
        if (!ReadAt(in, pos, 8, b))
            return 0.f;
        uint32_t chunk = U32(b.data() + 4);
        if (std::memcmp(b.data(), "fmt ", 4) == 0) {
            if (chunk < 16 || !ReadAt(in, pos + 8, 16, b))
                return 0.f;
            byteRate = U32(b.data() + 8);
        } else if (std::memcmp(b.data(), "data", 4) == 0) {
            if (byteRate == 0)
                return 0.f;
            // The size field may claim more than the file holds, so it is capped at the bytes
            // left. 88200 bytes at 44100 bytes per second give 2 s.
            std::uintmax_t bytes = std::min<std::uintmax_t>(chunk, size - (pos + 8));
            return static_cast<float>(static_cast<double>(bytes) / byteRate);
        }
        pos += 8 + chunk + (chunk & 1u);
    }
    return 0.f;
}

float OggLength(std::ifstream& in, std::uintmax_t size) {
    std::vector<unsigned char> b;
    // First page: header of 27 bytes, the segment table, then the identification packet.
    if (!ReadAt(in, 0, 27, b))
        return 0.f;
    size_t segments = b[26];
    std::vector<unsigned char> id;
    if (!ReadAt(in, 27 + segments, 16, id) || id[0] != 1 || std::memcmp(id.data() + 1, "vorbis", 6) != 0)
        return 0.f;
    // The rate follows the packet type (1 byte), "vorbis" (6), the version (4) and the channel
    // count (1), hence offset 12.
    uint32_t rate = U32(id.data() + 12);
    if (rate == 0)
        return 0.f;
    size_t tail = static_cast<size_t>(std::min<std::uintmax_t>(size, kOggTailBytes));
    if (!ReadAt(in, size - tail, tail, b) || b.size() < 14)
        return 0.f;
    // Searches backwards for the last page; 14 bytes reach from its signature to the end of the
    // granule position. That position counts samples, so 66150 at 22050 Hz is 3 s. All ones means
    // no packet ends on the page, and the search goes on to an earlier one.
    for (size_t i = b.size() - 14;; --i) {
        if (std::memcmp(b.data() + i, "OggS", 4) == 0) {
            uint64_t granule = U64(b.data() + i + 6);
            if (granule != ~uint64_t{0})
                return static_cast<float>(static_cast<double>(granule) / rate);
        }
        if (i == 0)
            break;
    }
    return 0.f;
}

} // namespace

float ClipLengthSeconds(const std::filesystem::path& file) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size < 12 || size > kMaxFileBytes)
        return 0.f;
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head;
    if (!in || !ReadAt(in, 0, 12, head))
        return 0.f;
    if (std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(head.data() + 8, "WAVE", 4) == 0)
        return WavLength(in, size);
    if (std::memcmp(head.data(), "OggS", 4) == 0)
        return OggLength(in, size);
    return 0.f;
}

} // namespace engine
