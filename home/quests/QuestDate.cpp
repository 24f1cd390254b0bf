#include "home/quests/QuestDate.h"

#include <array>

namespace {

// Reads `count` digits at `at`; -1 when one is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::string QuestDate::ToText(engine::DateTime date) {
    return date.ToString();
}

std::optional<engine::DateTime> QuestDate::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00 00:00:00";
    if (text.size() != kShape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i)
        if (kShape[i] != '0' && text[i] != kShape[i])
            return std::nullopt;
    const std::array<int, 6> parts{Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                                   Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    const auto [year, month, day, hour, minute, second] = parts;
    if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    if (day > engine::DateTime::DaysInMonth(year, month))
        return std::nullopt;
    return engine::DateTime(year, month, day, hour, minute, second);
}

bool QuestDate::HasEnded(std::string_view start, engine::TimeSpan length, engine::DateTime now) {
    const std::optional<engine::DateTime> begun = Parse(start);
    return !begun || begun->Add(length) < now;
}
