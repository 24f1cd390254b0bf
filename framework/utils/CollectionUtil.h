#pragma once

#include "framework/utils/CollectionOps.h"

#include <vector>

// The game's collection operations. Every random draw goes through RandomInt, from the engine's
// one seeded source; no worker draws, so no lock guards it (main thread only).
class CollectionUtil final : public CollectionOps<CollectionUtil> {
public:
    // [min, max); min when the two are equal; std::invalid_argument when min is above max.
    static int RandomInt(int min, int max);

    // In place, drawing from the engine's random source (main thread only).
    template <class T> static std::vector<T>& Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        for (int i = 0; i + 1 < n; ++i)
            std::swap(list[i], list[ShuffleDraw(i, n)]);
        return list;
    }

private:
    static int ShuffleDraw(int minInclusive, int maxExclusive);
};
