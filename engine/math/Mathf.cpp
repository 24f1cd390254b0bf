#include "engine/math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {

// A fixed shuffle of 0..255, twice over so lookups need no wrap; made once from a fixed seed, so
// the noise is the same on every run.
const std::array<uint8_t, 512>& Permutation() {
    static const std::array<uint8_t, 512> table = [] {
        std::array<uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i)
            p[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
        uint32_t state = 0x9E3779B9u;
        for (int i = 255; i > 0; --i) {
            state = state * 1664525u + 1013904223u;
            std::swap(p[static_cast<size_t>(i)], p[(state >> 8) % static_cast<uint32_t>(i + 1)]);
        }
        std::array<uint8_t, 512> twice{};
        for (size_t i = 0; i < 512; ++i)
            twice[i] = p[i & 255];
        return twice;
    }();
    return table;
}

float Fade(float t) {
    return t * t * t * (t * (t * 6.f - 15.f) + 10.f);
}

// The dot product of the offset with one of eight gradient directions.
float Gradient(uint8_t hash, float x, float y) {
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

} // namespace

float Mathf::PerlinNoise(float x, float y) {
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    auto at = [&](int i, int j) {
        return p[static_cast<size_t>(p[static_cast<size_t>(xi + i)] + yi + j)];
    };
    const float bottom = LerpUnclamped(Gradient(at(0, 0), dx, dy), Gradient(at(1, 0), dx - 1.f, dy), u);
    const float top =
        LerpUnclamped(Gradient(at(0, 1), dx, dy - 1.f), Gradient(at(1, 1), dx - 1.f, dy - 1.f), u);
    // The raw noise lies in about -1..1; halved and raised to sit around 0.5.
    return 0.5f + 0.5f * LerpUnclamped(bottom, top, v);
}

} // namespace engine
