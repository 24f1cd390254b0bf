#include "framework/utils/CollectionUtil.h"

#include "engine/core/Random.h"

#include <stdexcept>
#include <string>

// The shared generator is the engine's seeded source, so a run with a fixed seed draws the same
// picks every time.
int CollectionUtil::RandomInt(int min, int max) {
    if (min > max)
        throw std::invalid_argument("'minValue' cannot be greater than maxValue. (min " +
                                    std::to_string(min) + ", max " + std::to_string(max) + ")");
    return engine::Random::Range(min, max);
}

int CollectionUtil::ShuffleDraw(int minInclusive, int maxExclusive) {
    return engine::Random::Range(minInclusive, maxExclusive);
}
