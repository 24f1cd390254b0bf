#pragma once

#include "home/modes/NameMode.h"

#include <cstdint>

// The play rules of the modes, read from the profile.
struct ModeGate final {
    static constexpr std::int32_t kCollectPlaysPerDay = 10;
    // Endless and boss show as locked up to this reached level, unless their ad has opened them.
    static constexpr std::int32_t kLockedUpToLevel = 4;
    // The boss mode asks its one ad up to this reached level.
    static constexpr std::int32_t kBossAdUpToLevel = 5;

    // The endless or boss mode still shows its lock; never for the campaign and collection.
    static bool ShowsLock(NameMode mode);
    static bool CollectPlaysLeft();
};
