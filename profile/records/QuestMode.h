#pragma once

#include <cstdint>

enum class QuestMode : std::int32_t { Easy = 0, Hard = 1 };
