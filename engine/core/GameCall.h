#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace engine {

namespace detail {
// Logs the exception being handled, naming the object (when there is one and it still lives) and
// the message.
void ReportGameException(const Object* target, uint32_t slot, uint32_t generation,
                         std::string_view message) noexcept;
} // namespace detail

// Every call from the engine into game code goes through here: an exception that escapes the game's
// handler is logged with the object's and the message's names, and the frame goes on, as the game
// expects of its platform. True when the call returned normally.
template <class Call> bool CallGame(const Object* target, std::string_view message, Call&& call) {
    // The handler may destroy its own object before it throws.
    uint32_t slot = target ? target->slot() : 0;
    uint32_t generation = target ? target->generation() : 0;
    try {
        call();
        return true;
    } catch (...) {
        detail::ReportGameException(target, slot, generation, message);
        return false;
    }
}

} // namespace engine
