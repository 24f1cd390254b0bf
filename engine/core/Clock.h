#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string_view>

namespace engine {

// The device's local wall-clock time, the only one game code reads. It follows the system
// clock, stands still at a fixed instant (tests), or runs from a set instant with the game's
// unscaled time (headless and scripted runs, so that a replayed run sees the same dates).
// Main thread only.
class Clock final {
public:
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    // Stands at this instant until set again or advanced.
    static void SetFixed(DateTime now);
    // Reads this instant now and runs on with Time's unscaled clock from here.
    static void Start(DateTime now);
    static void Advance(TimeSpan by);
    static void UseSystem();

    // "+1d", "+2h", "+30m", "+10s", or several of them ("+1d12h"); none when the text is not one.
    static std::optional<TimeSpan> ParseAdvance(std::string_view text);
};

} // namespace engine
