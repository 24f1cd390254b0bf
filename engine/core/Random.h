#pragma once

#include "engine/math/Vector2.h"

#include <array>
#include <cstdint>

namespace engine {

// The one source of randomness of the game; a seed makes a run repeatable. Main thread only:
// the order of draws is part of a replayed run, so a draw from another thread is a programmer
// error (std::logic_error), not something a lock could make repeatable.
class Random final {
public:
    static void InitState(uint64_t seed);
    // Integers in [minInclusive, maxExclusive); gives minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Floats in [min, max], both ends included.
    static float Range(float min, float max);
    static float value(); // [0, 1]
    static Vector2 insideUnitCircle();
    static uint64_t NextBits();
    // The generator's words, for the state digest of seeded runs.
    static std::array<uint64_t, 4> state();
};

} // namespace engine
