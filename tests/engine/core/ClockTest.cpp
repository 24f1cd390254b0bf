/*
 * Checks dates as text and the clock the game reads. The date tests send values through formatting
 * and parsing and list the texts that must be refused. The clock tests start it at a fixed date,
 * move it with runtime steps or a parsed advance, and read it back. The clock and the time scale
 * are static state, so a test starts the clock before reading it.
 */
#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace engine;

TEST(DateTimeText, IsoTextReadsBackToTheTick) {
    // The cases sit at the edges: a leap day, the first date, the last tick of year 9999, and
    // fractions with zeros at the end (1230000) or the front (0000007) that must not be lost.
    const DateTime cases[] = {
        DateTime(2026, 1, 2),
        DateTime(2024, 2, 29, 23, 59, 59),
        DateTime(1, 1, 1),
        DateTime(9999, 12, 31, 23, 59, 59).Add(TimeSpan{9'999'999}),
        DateTime(2026, 7, 14, 8, 5, 3).Add(TimeSpan{1'230'000}),
        DateTime(2026, 7, 14, 8, 5, 3).Add(TimeSpan{7}),
    };
    for (const DateTime& d : cases) {
        const std::string text = d.ToIsoString();
        EXPECT_EQ(DateTime::Parse(text), d) << text;
        // ToString leaves out the fraction, so the expected value is cut to the whole second:
        // 1,230,000 ticks past 08:05:03 reads back as 08:05:03.
        EXPECT_EQ(DateTime::Parse(d.ToString()), d.Add(TimeSpan{-(d.Ticks() % TimeSpan::TicksPerSecond)}))
            << d.ToString();
    }
    EXPECT_EQ(DateTime(2026, 1, 2, 3, 4, 5).ToIsoString(), "2026-01-02T03:04:05");
    EXPECT_EQ(DateTime(2026, 1, 2, 3, 4, 5).Add(TimeSpan{1'230'000}).ToIsoString(),
              "2026-01-02T03:04:05.1230000");
}

TEST(DateTimeText, ReadsTheFormsTheGameWritesAndRefusesTheRest) {
    // A fraction is scaled to ticks, so .5 is 5,000,000. It takes one to seven digits and only
    // follows the T form. Zone suffixes, missing seconds and single-digit months are refused
    // rather than guessed at.
    struct Case {
        const char* text;
        std::optional<DateTime> expected;
    } cases[] = {
        {"2026-01-02T00:00:00", DateTime(2026, 1, 2)},
        {"2026-01-02 13:45:10", DateTime(2026, 1, 2, 13, 45, 10)},
        {"2026-01-02", DateTime(2026, 1, 2)},
        {"2026-01-02T13:45:10.5", DateTime(2026, 1, 2, 13, 45, 10).Add(TimeSpan{5'000'000})},
        {"2026-02-29", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"2026-01-01T24:00:00", std::nullopt},
        {"2026-01-01T10:60:00", std::nullopt},
        {"2026-01-01T00:00:00Z", std::nullopt},
        {"2026-01-01T00:00:00+07:00", std::nullopt},
        {"2026-01-01 00:00:00.5", std::nullopt},
        {"2026-01-01T00:00:00.12345678", std::nullopt},
        {"2026-01-01T00:00:00.", std::nullopt},
        {"2026-01-01T00:00", std::nullopt},
        {"2026-1-1", std::nullopt},
        {"0000-01-01", std::nullopt},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTime::Parse(c.text), c.expected) << '"' << c.text << '"';
}

TEST(Clock, AStartedClockRunsWithUnscaledGameTimeAndCanBeMovedOn) {
    Runtime::Step(0.25); // the clock counts from where it is started, not from the run's start
    Clock::Start(DateTime(2026, 1, 1, 23, 59, 0));
    EXPECT_EQ(Clock::Now(), DateTime(2026, 1, 1, 23, 59, 0));
    Time::timeScale = 0.f; // a paused game: the wall clock goes on
    // 240 steps of 0.25 make 60 seconds, which carries 23:59:00 over midnight into the next day. A
    // quarter is exact in binary, so the sum does not drift.
    for (int i = 0; i < 240; ++i)
        Runtime::Step(0.25);
    EXPECT_EQ(Clock::Now().ToString(), "2026-01-02 00:00:00");
    Clock::Advance(*Clock::ParseAdvance("+1d2h"));
    EXPECT_EQ(Clock::Now().ToString(), "2026-01-03 02:00:00");
    Clock::Start(DateTime(2025, 6, 1));
    EXPECT_EQ(Clock::Now(), DateTime(2025, 6, 1)) << "a new start also drops the advance";
}

TEST(Clock, ReadsAdvancesInDaysHoursMinutesAndSeconds) {
    // An empty optional means the text must be refused, which keeps "+" apart from "+0s", a valid
    // advance of zero.
    struct Case {
        const char* text;
        std::optional<double> seconds;
    } cases[] = {
        {"+1d", 86400},
        {"+2h", 7200},
        {"+30m", 1800},
        {"+10s", 10},
        {"+1d12h30m5s", 131405},
        {"+0s", 0},
        {"1d", {}},
        {"+", {}},
        {"+5", {}},
        {"+5w", {}},
        {"+-1d", {}},
        {"+1d 2h", {}},
        {"+999999999999d", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        auto span = Clock::ParseAdvance(c.text);
        // Has to be an ASSERT: it ends the test on a mismatch, so the expected value is not read
        // below when there is none.
        ASSERT_EQ(span.has_value(), c.seconds.has_value()) << c.text;
        if (span) {
            EXPECT_EQ(span->TotalSeconds(), *c.seconds) << c.text;
        }
    }
}
