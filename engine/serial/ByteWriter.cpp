/*
 * Appends numbers lowest byte first, floats by their bit pattern, and strings after their byte
 * count.
 */
#include "engine/serial/ByteWriter.h"

#include <bit>

namespace engine::serial {

void ByteWriter::Fixed(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void ByteWriter::F32(float v) {
    Fixed(std::bit_cast<uint32_t>(v), 4);
}

void ByteWriter::F64(double v) {
    Fixed(std::bit_cast<uint64_t>(v), 8);
}

void ByteWriter::String(std::string_view s) {
    auto length = static_cast<uint32_t>(s.size());
    // The test comes last so that an empty string still writes one 0 byte; 300 writes AC 02.
    do {
        uint8_t b = length & 0x7F;
        length >>= 7;
        U8(length ? (b | 0x80) : b);
    } while (length);
    out_.append(s);
}

} // namespace engine::serial
