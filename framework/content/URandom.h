#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Talven::GameCore {

// A seedable linear congruential source (the Numerical Recipes constants). A keyed draw depends
// only on the seed and the key, so one key on one seed always gives the same value.
class URandom final {
public:
    static constexpr int64_t a = 1664525;
    static constexpr int64_t c = 1013904223;
    static constexpr int64_t m = 4294967296;

    explicit URandom(int64_t seed);

    // Both ends can come out; the arguments may come in either order.
    int Range(int32_t min, int32_t max, std::optional<std::string_view> key = std::nullopt);
    // In [0, 1): without a key the generator advances, with one it does not.
    double Value(std::optional<std::string_view> key = std::nullopt);

    int64_t seed;
    int64_t last;

private:
    static int64_t Step(int64_t x);
    static int64_t KeyCode(std::string_view key);
};

} // namespace Talven::GameCore
