/*
 * Decodes numbers, strings and chars from a byte view, moving one position forward as it goes. The
 * fixed-size readers call Need before touching bytes, and String, Char and Count build on them.
 * Strings come back as views into the input, so the input must outlive them.
 */
#include "engine/serial/ByteReader.h"

#include "engine/serial/ReadError.h"

#include <bit>
#include <cstring>
#include <string>

namespace engine::serial {

void ByteReader::Need(size_t count) const {
    // Compared with what remains, since `pos_ + count` could wrap for a huge count.
    if (count > remaining())
        throw ReadError("unexpected end of stream at byte " + std::to_string(pos_));
}

uint8_t ByteReader::U8() {
    Need(1);
    return static_cast<uint8_t>(bytes_[pos_++]);
}

int16_t ByteReader::I16() {
    Need(2);
    uint16_t v = 0;
    for (int i = 0; i < 2; ++i)
        v |= static_cast<uint16_t>(static_cast<uint8_t>(bytes_[pos_ + i]) << (8 * i));
    pos_ += 2;
    return static_cast<int16_t>(v);
}

int32_t ByteReader::I32() {
    Need(4);
    uint32_t v = 0;
    // The inner cast to uint8_t stops a negative char from filling the upper bits: 78 56 34 12
    // gives 0x12345678.
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(v);
}

int64_t ByteReader::I64() {
    Need(8);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[pos_ + i])) << (8 * i);
    pos_ += 8;
    return static_cast<int64_t>(v);
}

float ByteReader::F32() {
    return std::bit_cast<float>(U32());
}

double ByteReader::F64() {
    return std::bit_cast<double>(U64());
}

std::string_view ByteReader::Bytes(size_t count) {
    Need(count);
    auto out = bytes_.substr(pos_, count);
    pos_ += count;
    return out;
}

std::string_view ByteReader::String() {
    size_t start = pos_;
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        uint8_t b = U8();
        // The fifth byte may add only bits 28 to 30 and must be the last, so a length stays below
        // 2^31. A shorter case: AC 02 gives 0x2C + (2 << 7) = 300.
        if (shift == 28 && (b & 0xF8) != 0)
            throw ReadError("bad string length at byte " + std::to_string(start));
        length |= static_cast<uint32_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0)
            break;
    }
    if (length > remaining())
        throw ReadError("string length " + std::to_string(length) + " runs past the end at byte " +
                        std::to_string(start));
    return Bytes(length);
}

uint16_t ByteReader::Char() {
    size_t start = pos_;
    uint8_t lead = U8();
    if (lead < 0x80)
        return lead;
    // Only two and three byte forms are taken, as a longer one would not fit 16 bits: E2 82 AC
    // gives 0x20AC.
    int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : -1;
    if (extra < 0)
        throw ReadError("bad char at byte " + std::to_string(start));
    uint32_t value = lead & (extra == 1 ? 0x1F : 0x0F);
    for (int i = 0; i < extra; ++i) {
        uint8_t b = U8();
        if ((b & 0xC0) != 0x80)
            throw ReadError("bad char at byte " + std::to_string(start));
        value = (value << 6) | (b & 0x3F);
    }
    return static_cast<uint16_t>(value);
}

size_t ByteReader::Count(const char* what, size_t max) {
    size_t at = pos_;
    int32_t v = I32();
    if (v < 0 || static_cast<size_t>(v) > max)
        throw ReadError(std::string(what) + " " + std::to_string(v) + " out of range at byte " +
                        std::to_string(at));
    return static_cast<size_t>(v);
}

} // namespace engine::serial
