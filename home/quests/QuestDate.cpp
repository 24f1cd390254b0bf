/*
 * Writes a period's start as text and works out from that text whether the period is over.
 */
#include "home/quests/QuestDate.h"

#include <optional>

std::string QuestDate::ToText(engine::DateTime date) {
    return date.ToString();
}

bool QuestDate::HasEnded(std::string_view start, engine::TimeSpan length, engine::DateTime now) {
    const std::optional<engine::DateTime> begun = engine::DateTime::Parse(start);
    // At exactly start + length the period still runs; it ends just after.
    return !begun || begun->Add(length) < now;
}
