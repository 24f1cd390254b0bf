#pragma once

namespace engine {

struct SleepTimeout final {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The output surface; the backend writes its size.
struct Screen final {
    static inline int width = 1920;
    static inline int height = 1080;
    static inline int sleepTimeout = SleepTimeout::SystemSetting;
    static inline float dpi = 96.f;
};

} // namespace engine
