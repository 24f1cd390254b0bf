#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <string_view>

// The stored start of a quest period: one culture-free text form, "yyyy-MM-dd HH:mm:ss", that
// every device writes and reads back alike (engine::DateTime::Parse).
struct QuestDate final {
    static std::string ToText(engine::DateTime date);
    // Whether the period that began at the stored start has ended by `now`: start + length lies
    // before now. A start that cannot be read counts as ended, so the period is rebuilt.
    static bool HasEnded(std::string_view start, engine::TimeSpan length, engine::DateTime now);
};
