#pragma once

#include <cstdint>

namespace engine::sdk {

// How long a simulated network takes to answer: a number of frames, a number of seconds of
// unscaled time, or both (the later of the two). Unscaled, because ads pause the game's clock.
struct Latency {
    int frames = 1;
    double seconds = 0.0;
};

// The moment a queued callback becomes deliverable.
struct Due {
    int64_t frame = 0;
    double unscaledTime = 0.0;

    static Due Now();
    static Due After(const Latency& latency);
    static Due AfterSeconds(double seconds);
    bool Reached() const;
};

} // namespace engine::sdk
