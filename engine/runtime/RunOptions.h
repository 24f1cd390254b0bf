#pragma once

#include <cstdint>
#include <string>

namespace engine {

// What the command line chose for this run, for the subsystems that need it.
struct RunOptions final {
    static inline bool headless = false;
    static inline std::string settingsPath; // the simulated services' settings; empty: their default
    static inline uint64_t seed = 0;
};

} // namespace engine
