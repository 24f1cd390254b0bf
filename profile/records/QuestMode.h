/*
 * Numbers the two quest difficulties explicitly; a Quest starts as Easy.
 */
#pragma once

#include <cstdint>
#include <string_view>

enum class QuestMode : std::int32_t { Easy = 0, Hard = 1 };

constexpr std::string_view SerialTypeName(QuestMode) {
    return "QuestMode";
}
