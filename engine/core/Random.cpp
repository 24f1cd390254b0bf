/*
 * Serves draws from a single generator, reached through Gen(), which also enforces the owning
 * thread. Each value() takes one step of the sequence and insideUnitCircle takes two, so adding or
 * reordering draws changes everything that follows in a seeded run.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

// splitmix64 seeding a xoshiro256** generator: small, fast and the same on every platform.
struct Generator {
    uint64_t s[4];
    explicit Generator(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed) {
        for (auto& v : s) {
            // Advancing the seed for each word gives four different inputs, even from seed 0.
            seed += 0x9e3779b97f4a7c15ull;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
            v = z ^ (z >> 31);
        }
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        uint64_t result = Rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

struct Source {
    Generator gen{0x5eed};
    std::thread::id owner = std::this_thread::get_id(); // the main thread: it makes the first draw
};

// The source is built on the first call, InitState and state() included, and that call's thread
// becomes the owner.
Generator& Gen() {
    static Source source;
    if (std::this_thread::get_id() != source.owner)
        throw std::logic_error("engine::Random is drawn on the main thread only");
    return source.gen;
}

} // namespace

void Random::InitState(uint64_t seed) {
    Gen().Seed(seed);
}
uint64_t Random::NextBits() {
    return Gen().Next();
}
std::array<uint64_t, 4> Random::state() {
    const auto& s = Gen().s;
    return {s[0], s[1], s[2], s[3]};
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without a draw, leaving the sequence where it was.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened first, as the distance between two ints can overflow int. Range(3, 7) has span 4, so
    // the remainder 0 to 3 gives 3 to 6.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Gen().Next() % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    return static_cast<float>(Gen().Next() >> 40) / 16777215.f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 6.28318530718f;
    // The root spreads points evenly by area: a draw of 0.25 gives radius 0.5, whose circle holds
    // a quarter of the area.
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

} // namespace engine
