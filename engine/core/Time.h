#pragma once

#include <cstdint>

namespace engine {

// The frame clock. The runtime writes it once a frame; game code reads it and sets timeScale.
// A new time scale takes effect from the next frame.
struct Time final {
    static inline float time = 0.f;      // scaled seconds since start, at this frame's start
    static inline float deltaTime = 0.f; // scaled; 0 while paused; the fixed step inside FixedUpdate
    static inline float unscaledTime = 0.f;
    static inline float unscaledDeltaTime = 0.f;
    static inline float timeScale = 1.f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float fixedTime = 0.f;
    static inline float maximumDeltaTime = 1.f / 3.f;
    static inline int64_t frameCount = 0;
    static inline float realtimeSinceStartup = 0.f;

    // Double-precision clocks that waits compare against, so long runs stay exact.
    static inline double timeAsDouble = 0.0;
    static inline double unscaledTimeAsDouble = 0.0;
    static inline double fixedTimeAsDouble = 0.0;
};

} // namespace engine
