#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::serial {

// Little-endian cursor over untrusted bytes: every read is checked against what remains and
// throws ReadError instead of running past the end.
class ByteReader final {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    size_t offset() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }

    uint8_t U8();
    int16_t I16();
    int32_t I32();
    int64_t I64();
    uint16_t U16() { return static_cast<uint16_t>(I16()); }
    uint32_t U32() { return static_cast<uint32_t>(I32()); }
    uint64_t U64() { return static_cast<uint64_t>(I64()); }
    float F32();
    double F64();
    std::string_view Bytes(size_t count);
    // A length-prefixed UTF-8 string (7-bit varint byte count).
    std::string_view String();
    // One UTF-16 code unit written as its UTF-8 sequence.
    uint16_t Char();
    // An i32 that must lie in [0, max]; `what` names it in the error.
    size_t Count(const char* what, size_t max);

private:
    void Need(size_t count) const;

    std::string_view bytes_;
    size_t pos_ = 0;
};

} // namespace engine::serial
