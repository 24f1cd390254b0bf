/*
 * Turns the colon-joined period text of a timer definition into the figures its task counts with:
 * the total span, its seconds and the seconds of one sub-period. TimeSchedule::Init runs this for
 * each definition before it loads the tasks, which would otherwise see a zero period.
 */
#include "profile/schedule/ScheduleData.h"

#include "engine/core/Debug.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A whole decimal integer, optionally signed; 0 for anything else.
std::int32_t ReadPart(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to reach the end rejects half-numbers: "12h" gives 0, not 12. A value
    // beyond 32 bits sets the error and gives 0 too.
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

} // namespace

void ScheduleData::Init() {
    std::array<std::int32_t, 4> parts{};
    std::size_t count = 0;
    std::string_view rest = strPeriod;
    // Stops after four parts and ignores any text behind them. "1:12" leaves count at 2 and reads
    // as 1 day 12 hours.
    while (count < parts.size()) {
        const auto colon = rest.find(':');
        parts[count++] = ReadPart(rest.substr(0, colon));
        if (colon == std::string_view::npos)
            break;
        rest.remove_prefix(colon + 1);
    }
    if (count < parts.size())
        engine::Debug::LogWarning("Schedule " + std::to_string(static_cast<int>(id)) + ": period \"" +
                                  strPeriod +
                                  "\" lacks days:hours:minutes:seconds; the missing parts count as 0");

    // The double factors keep large day counts from overflowing 32-bit arithmetic. "1:12:0:30"
    // gives 86400 + 43200 + 0 + 30 = 129630 seconds; with a timeUpCount of 3 one sub-period is
    // 43210.
    double seconds = parts[0] * 86400.0 + parts[1] * 3600.0 + parts[2] * 60.0 + parts[3];
    // A span holds about 29,000 years of ticks; beyond that the ticks would overflow.
    const double limit =
        static_cast<double>(std::numeric_limits<std::int64_t>::max() / engine::TimeSpan::TicksPerSecond);
    if (seconds > limit || seconds < -limit) {
        engine::Debug::LogWarning("Schedule period \"" + strPeriod + "\" is out of range; capped");
        seconds = seconds > 0 ? limit : -limit;
    }
    totalPeriod = engine::TimeSpan::FromSeconds(seconds);
    totalPeriodSeconds = totalPeriod.TotalSeconds();
    onePeriodSeconds = totalPeriodSeconds / (timeUpCount > 0 ? timeUpCount : 1);
}
