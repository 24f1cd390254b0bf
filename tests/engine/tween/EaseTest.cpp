/*
 * Checks EaseCurve::Evaluate, which maps a progress value to an eased one: first the limits shared
 * by the whole range of curves, then single points with known results, and last the curves that
 * leave the range 0 to 1 or take an extra argument.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

TEST(Ease, EveryCurveStartsOnZeroAndEndsOnOne) {
    // Walks the enum by integer value, so Linear and InOutFlash must enclose the curves without
    // gaps; one placed after InOutFlash would go unchecked.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_EQ(EaseCurve::Evaluate(ease, 0.f), 0.f) << e;
        EXPECT_EQ(EaseCurve::Evaluate(ease, 1.f), 1.f) << e;
        // Progress outside 0 to 1 gives the nearer end value, even for curves that overshoot in
        // between.
        EXPECT_EQ(EaseCurve::Evaluate(ease, -0.5f), 0.f) << e;
        EXPECT_EQ(EaseCurve::Evaluate(ease, 1.5f), 1.f) << e;
        // Continuous near the ends: no jump onto the end value.
        EXPECT_NEAR(EaseCurve::Evaluate(ease, 0.999f), 1.f, 0.05f) << e;
        EXPECT_NEAR(EaseCurve::Evaluate(ease, 0.001f), 0.f, 0.05f) << e;
    }
}

TEST(Ease, ShapesAtKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // For example, InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InExpo at 0.5 is 2 to the
    // power of -5, or 1/32.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.f / 3.f, 0.5f},
        {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::OutBounce, 1.f / 2.75f, 1.f},
        {Ease::InExpo, 0.5f, 1.f / 32.f},
        // Default flash: three strokes, up, down, up.
        {Ease::Flash, 1.f / 3.f, 1.f},
        {Ease::Flash, 2.f / 3.f, 0.f},
        {Ease::Flash, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, BackCurvesOvershootAndFlashCountFollowsTheOvershoot) {
    EXPECT_LT(EaseCurve::Evaluate(Ease::InBack, 0.2f), 0.f);
    EXPECT_GT(EaseCurve::Evaluate(Ease::OutBack, 0.8f), 1.f);
    float peak = 0.f;
    for (float t = 0.f; t < 1.f; t += 0.01f)
        peak = std::max(peak, EaseCurve::Evaluate(Ease::OutElastic, t));
    EXPECT_GT(peak, 1.f);
    // One flash is a plain line; three flashes are five strokes.
    EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 0.4f, 1.f), 0.4f, 1e-5f);
    // Five strokes take 0.2 of the progress each: the first rises to 1 at 0.2, the second falls
    // back to 0 at 0.4.
    EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 0.2f, 3.f), 1.f, 1e-5f);
    EXPECT_NEAR(EaseCurve::Evaluate(Ease::Flash, 0.4f, 3.f), 0.f, 1e-5f);
}
