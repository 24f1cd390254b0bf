/*
 * Gathers a stream's bytes in one growing string, which bytes() shows and Take() moves out.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::serial {

// Little-endian output buffer with the stream's length-prefixed strings.
class ByteWriter final {
public:
    void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void I32(int32_t v) { Fixed(static_cast<uint32_t>(v), 4); }
    // Writes the low `bytes` bytes of `v`; higher bits are dropped, so sign-extended negatives
    // keep their form.
    void Fixed(uint64_t v, int bytes);
    void F32(float v);
    void F64(double v);
    void String(std::string_view s);
    void Raw(std::string_view s) { out_.append(s); }

    const std::string& bytes() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

} // namespace engine::serial
