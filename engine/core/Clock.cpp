/*
 * Answers what time it is from one shared state: a mode, a base instant and an offset. Setting a
 * mode replaces the whole state and so drops earlier advances, while Advance adds to the offset,
 * which Now applies in all three modes. ParseAdvance is separate and only turns text into a span.
 */
#include "engine/core/Clock.h"

#include "engine/core/Time.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

enum class Mode { System, Fixed, Running };

struct ClockState {
    Mode mode = Mode::System;
    DateTime base;
    double baseUnscaled = 0.0; // Time's unscaled clock when `base` was set
    TimeSpan offset;
};

ClockState& State() {
    static ClockState state;
    return state;
}

DateTime SystemNow() {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Microseconds within the current second, which the broken-down time lacks; times 10 they
    // become ticks, so 250,000 gives 2,500,000.
    auto sub =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count() % 1'000'000;
    DateTime d(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
               local.tm_sec);
    return d.Add(TimeSpan{sub * 10});
}

} // namespace

DateTime Clock::Now() {
    const auto& s = State();
    switch (s.mode) {
    case Mode::Fixed:
        return s.base + s.offset;
    case Mode::Running:
        // With a base of 12:00:00 set at unscaled time 5.0, a reading at 8.0 gives 12:00:03 plus
        // the offset.
        return s.base + TimeSpan::FromSeconds(Time::unscaledTimeAsDouble - s.baseUnscaled) + s.offset;
    case Mode::System:
        break;
    }
    return SystemNow() + s.offset;
}

void Clock::SetFixed(DateTime now) {
    State() = {Mode::Fixed, now, 0.0, {}};
}

void Clock::Start(DateTime now) {
    State() = {Mode::Running, now, Time::unscaledTimeAsDouble, {}};
}

void Clock::Advance(TimeSpan by) {
    State().offset = State().offset + by;
}

void Clock::UseSystem() {
    State() = ClockState{};
}

std::optional<TimeSpan> Clock::ParseAdvance(std::string_view text) {
    // The shortest valid text has three characters, as in "+1d".
    if (!text.starts_with('+') || text.size() < 3)
        return std::nullopt;
    text.remove_prefix(1);
    TimeSpan total;
    while (!text.empty()) {
        int64_t amount = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
        // A number that ends the text has no unit, and `end` must not be read there. from_chars
        // accepts a minus sign, so "+-5s" is refused by the last test.
        if (ec != std::errc() || end == text.data() + text.size() || amount < 0)
            return std::nullopt;
        int64_t unit = 0;
        switch (*end) {
        case 'd':
            unit = TimeSpan::TicksPerDay;
            break;
        case 'h':
            unit = 3600 * TimeSpan::TicksPerSecond;
            break;
        case 'm':
            unit = 60 * TimeSpan::TicksPerSecond;
            break;
        case 's':
            unit = TimeSpan::TicksPerSecond;
            break;
        default:
            return std::nullopt;
        }
        // A hundred thousand days is far past any run and keeps the ticks from overflowing.
        constexpr int64_t kMostTicks = 100'000 * TimeSpan::TicksPerDay;
        // Dividing first keeps amount * unit from overflowing: for days, amounts above 100,000
        // stop here. The second test holds the running sum to the same limit.
        if (amount > kMostTicks / unit || total.ticks + amount * unit > kMostTicks)
            return std::nullopt;
        total = total + TimeSpan{amount * unit};
        // Drops the number and its unit: "1d12h" leaves "12h" for the next pass.
        text.remove_prefix(static_cast<size_t>(end - text.data()) + 1);
    }
    return total;
}

} // namespace engine
