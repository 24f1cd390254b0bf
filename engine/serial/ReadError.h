#pragma once

#include <stdexcept>
#include <string>

namespace engine::serial {

// Thrown inside the reader when a stream cannot be accepted; the public read functions catch it
// and hand back a result, so it never reaches game code.
class ReadError final : public std::runtime_error {
public:
    explicit ReadError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine::serial
