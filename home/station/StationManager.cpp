/*
 * Looks up what a station level costs in hammers and turns an unusable entry into a logged error
 * and an empty result.
 */
#include "home/station/StationManager.h"

#include "engine/core/Debug.h"

#include <string>

std::optional<std::int32_t> StationManager::CostOf(std::int32_t level) const {
    // Refuses negative levels before the unsigned cast; with five entries, 0 to 4 pass.
    if (level < 0 || static_cast<std::size_t>(level) >= thorToLevelUp.size()) {
        engine::Debug::LogError("The station has no hammer cost for level " + std::to_string(level));
        return std::nullopt;
    }
    const std::int32_t cost = thorToLevelUp[static_cast<std::size_t>(level)];
    if (cost < 1) {
        engine::Debug::LogError("The station's hammer cost for level " + std::to_string(level) +
                                " is not positive");
        return std::nullopt;
    }
    return cost;
}
