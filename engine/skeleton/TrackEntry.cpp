/*
 * Maps an entry's running time to clip time: 4 s into a 1.5 s clip gives 1.0 looping, 1.5 held.
 */
#include "engine/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine::skeletal {

float TrackEntry::animationTime() const {
    const double d = animation_->duration;
    if (d <= 0.0)
        return 0.f;
    return static_cast<float>(loop ? std::fmod(trackTime_, d) : std::min(trackTime_, d));
}

} // namespace engine::skeletal
