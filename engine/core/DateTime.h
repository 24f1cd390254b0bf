#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in 100 ns ticks.
struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;

    int64_t ticks = 0;

    static constexpr TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * TicksPerSecond)}; }
    static constexpr TimeSpan FromDays(double d) { return {static_cast<int64_t>(d * TicksPerDay)}; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
    constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    // Whole components, truncated toward zero as a span's parts are.
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / (3600 * TicksPerSecond) % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / (60 * TicksPerSecond) % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A local calendar date and time, counted in 100 ns ticks from 0001-01-01 00:00.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromTicks(int64_t ticks) {
        DateTime d;
        d.ticks_ = ticks;
        return d;
    }

    constexpr int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / (3600 * TimeSpan::TicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (60 * TimeSpan::TicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
    TimeSpan TimeOfDay() const { return {ticks_ % TimeSpan::TicksPerDay}; }

    DateTime Add(TimeSpan s) const { return FromTicks(ticks_ + s.ticks); }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // "yyyy-MM-dd HH:mm:ss".
    std::string ToString() const;
    // ISO 8601 local time, "yyyy-MM-ddTHH:mm:ss", with ".fffffff" when there is a part of a second:
    // the culture-free form for dates the game stores. Parse reads it back to the tick.
    std::string ToIsoString() const;
    // Reads "yyyy-MM-ddTHH:mm:ss[.f...]" (up to seven digits of a second), "yyyy-MM-dd HH:mm:ss" and
    // "yyyy-MM-dd"; none for anything else, an impossible date included. Times carry no zone: a
    // trailing "Z" or offset is refused rather than guessed at.
    static std::optional<DateTime> Parse(std::string_view text);

    TimeSpan operator-(const DateTime& o) const { return {ticks_ - o.ticks_}; }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return FromTicks(ticks_ - s.ticks); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks_ = 0;
};

} // namespace engine
