#pragma once

#include "framework/Singleton.h"

#include <cstdint>
#include <optional>
#include <vector>

// The hammer costs of the home station, one entry per station level.
class StationManager final : public Singleton<StationManager> {
public:
    static constexpr std::int32_t kMaxLevel = 5;

    // Hammers needed to leave each level, indexed by the station level.
    std::vector<std::int32_t> thorToLevelUp;

    // The cost of leaving `level`; empty, with a logged refusal, when the table holds no usable
    // entry for it (a missing row or a cost below 1 would index past the table or divide by 0).
    std::optional<std::int32_t> CostOf(std::int32_t level) const;
};
