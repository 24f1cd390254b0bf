/*
 * Produces repeatable numbers by stepping a linear congruence. Value either advances the stored
 * state or derives a draw from seed and key, and Range maps that draw to whole numbers.
 */
#include "framework/content/URandom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Talven::GameCore {

URandom::URandom(int64_t seed_) : seed(seed_), last(seed_) {}

int64_t URandom::Step(int64_t x) {
    // Unsigned arithmetic wraps where signed would overflow; the modulus is a power of two.
    auto u = static_cast<uint64_t>(x) * static_cast<uint64_t>(a) + static_cast<uint64_t>(c);
    return static_cast<int64_t>(u % static_cast<uint64_t>(m));
}

// FNV-1a over the key's bytes.
int64_t URandom::KeyCode(std::string_view key) {
    uint32_t h = 2166136261u;
    for (unsigned char ch : key) {
        h ^= ch;
        h *= 16777619u;
    }
    return h;
}

double URandom::Value(std::optional<std::string_view> key) {
    int64_t x;
    if (key) {
        // The product wraps in 64 bits, and last is left untouched, so keyed draws do not disturb
        // the unkeyed sequence.
        auto product = static_cast<uint64_t>(seed) * static_cast<uint64_t>(KeyCode(*key));
        x = Step(static_cast<int64_t>(product));
    } else {
        last = Step(last);
        x = last;
    }
    return static_cast<double>(std::llabs(x)) / static_cast<double>(m);
}

int URandom::Range(int32_t min, int32_t max, std::optional<std::string_view> key) {
    int64_t lo = std::min(min, max);
    int64_t hi = std::max(min, max);
    double v = Value(key);
    // The 64-bit ends keep hi + 1 from overflowing. With seed 0 the first draw is 1013904223 /
    // 4294967296, about 0.236, so Range(1, 3) gives floor(1 + 3 * 0.236) = 1.
    return static_cast<int>(std::floor(static_cast<double>(lo) + static_cast<double>(hi + 1 - lo) * v));
}

} // namespace Talven::GameCore
