#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Mathf;

// The noise is a function of the point: about 0 to 1, smooth (a small step moves it a little),
// and not flat.
TEST(PerlinNoise, SmoothBoundedAndRepeatable) {
    float lowest = 1.f, highest = 0.f, biggestStep = 0.f;
    for (int i = 0; i < 400; ++i)
        for (int j = 0; j < 40; ++j) {
            const float x = static_cast<float>(i) * 0.137f, y = static_cast<float>(j) * 0.291f;
            const float n = Mathf::PerlinNoise(x, y);
            EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
            biggestStep = std::max(biggestStep, std::fabs(Mathf::PerlinNoise(x + 0.01f, y) - n));
        }
    EXPECT_GT(lowest, -0.1f);
    EXPECT_LT(highest, 1.1f);
    EXPECT_GT(highest - lowest, 0.6f);
    EXPECT_LT(biggestStep, 0.05f);
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.f, 7.f), 0.5f) << "whole points lie on the middle";
}
