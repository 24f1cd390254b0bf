/*
 * Turns calendar dates into one tick count from 0001-01-01 and back, and reads and writes them as
 * text. DaysFromCivil and CivilFromDays are inverses that carry the calendar arithmetic, so a
 * change to one needs the matching change in the other. Parse checks each field before it calls
 * the constructor, which checks none.
 */
#include "engine/core/DateTime.h"

#include <cstdio>

namespace engine {
namespace {

// Days since 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    // Years run from March here, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    // Rounds down for negative years too: -1 falls in era -1 as year 399 of it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Counts the days before the month, with March as 0: April gives 155 / 5 = 31 and May 308 / 5
    // = 61.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719162 is the day count of 1970-01-01; the formula above counts from 0000-03-01 + shift.
    return era * 146097 + doe - 719468 + 719162;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t days) {
    int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year too many.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Undoes the month formula: day 30 gives 152 / 153 = 0, March, and day 31 gives 157 / 153 = 1,
    // April.
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they were moved from.
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// Reads exactly `digits` decimal digits at `at`; false when they are not all there.
bool Digits(std::string_view text, size_t at, size_t digits, int& out) {
    // Checked before any character is read, so a caller may ask past the end of the text.
    if (at + digits > text.size())
        return false;
    out = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    ticks_ = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
             (static_cast<int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}

int DateTime::DayOfYear() const {
    int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

// Day 0 yields 1, so the cast relies on Monday being 1 and Sunday 0.
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be at least 1, since it indexes the table less one.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[(month - 1) % 12];
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

std::string DateTime::ToIsoString() const {
    char buf[40];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                          Minute(), Second());
    // Written only when not zero, padded to seven digits: 2,500,000 ticks become ".2500000".
    if (int64_t fraction = ticks_ % TimeSpan::TicksPerSecond; fraction != 0)
        std::snprintf(buf + n, sizeof buf - static_cast<size_t>(n), ".%07lld",
                      static_cast<long long>(fraction));
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year, month, day, hour = 0, minute = 0, second = 0;
    // The size test stands before text[4] and text[7] are read.
    if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' || !Digits(text, 5, 2, month) ||
        text[7] != '-' || !Digits(text, 8, 2, day))
        return std::nullopt;
    // The month is tested before DaysInMonth uses it as an index.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    int64_t fraction = 0;
    if (text.size() > 10) {
        const bool iso = text[10] == 'T';
        if ((!iso && text[10] != ' ') || text.size() < 19 || !Digits(text, 11, 2, hour) || text[13] != ':' ||
            !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
            return std::nullopt;
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        if (text.size() > 19) {
            const size_t digits = text.size() - 20;
            int part = 0;
            // One to seven digits, and only after the 'T' form; a bare trailing point has none and
            // is refused.
            if (!iso || text[19] != '.' || digits < 1 || digits > 7 || !Digits(text, 20, digits, part))
                return std::nullopt;
            fraction = part;
            // Scales a short fraction to ticks: ".25" is read as 25 and gains five zeros, giving
            // 2,500,000.
            for (size_t i = digits; i < 7; ++i)
                fraction *= 10;
        }
    }
    return DateTime(year, month, day, hour, minute, second).Add(TimeSpan{fraction});
}

} // namespace engine
