#include "engine/sdk/Latency.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine::sdk {

Due Due::Now() {
    return {Time::frameCount, Time::unscaledTimeAsDouble};
}

Due Due::After(const Latency& latency) {
    return {Time::frameCount + std::max(0, latency.frames),
            Time::unscaledTimeAsDouble + std::max(0.0, latency.seconds)};
}

Due Due::AfterSeconds(double seconds) {
    return After({0, seconds});
}

bool Due::Reached() const {
    // A hair of slack so that "1.0 s" at 60 frames a second is reached on frame 60, not 61.
    return Time::frameCount >= frame && Time::unscaledTimeAsDouble + 1e-9 >= unscaledTime;
}

} // namespace engine::sdk
