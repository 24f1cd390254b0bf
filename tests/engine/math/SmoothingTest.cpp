#include "engine/core/GameObject.h"
#include "engine/core/RightAxis.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {
constexpr float kFrame = 1.f / 60.f;
}

// A camera eased toward a still point gets there in about the smoothing time, never overshoots,
// and comes to rest with no speed left.
TEST(SmoothDamp, FloatEasesWithoutOvershootAndSettles) {
    float x = 0.f, v = 0.f, previous = 0.f;
    bool halfwayBySmoothTime = false;
    for (int frame = 1; frame <= 240; ++frame) {
        x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, kFrame);
        EXPECT_LE(x, 10.f);
        EXPECT_GE(x, previous);
        previous = x;
        if (frame == 18)
            halfwayBySmoothTime = x > 5.f;
    }
    EXPECT_TRUE(halfwayBySmoothTime);
    EXPECT_NEAR(x, 10.f, 1e-3f);
    EXPECT_NEAR(v, 0.f, 1e-2f);
}

TEST(SmoothDamp, MaxSpeedBoundsTheStepAndZeroTimeHolds) {
    float v = 0.f;
    float x = 0.f;
    for (int i = 0; i < 30; ++i)
        x = Mathf::SmoothDamp(x, 100.f, v, 0.3f, 2.f, kFrame);
    EXPECT_LE(x, 2.f * 30 * kFrame + 1e-3f);
    // A paused frame (no time) moves nothing and keeps the state.
    const float before = x, speed = v;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(x, 100.f, v, 0.3f, 2.f, 0.f), before);
    EXPECT_FLOAT_EQ(v, speed);
}

TEST(SmoothDamp, VectorsMoveAlongTheLineToTheTarget) {
    Vector3 p{0.f, 0.f, -10.f}, v{};
    const Vector3 target{9.f, 4.f, -10.f};
    for (int i = 0; i < 300; ++i) {
        p = Vector3::SmoothDamp(p, target, v, 0.3f, kFrame);
        // The path is the straight line: y stays 4/9 of x.
        EXPECT_NEAR(p.y * 9.f, p.x * 4.f, 1e-3f);
        EXPECT_LE(p.x, 9.f);
    }
    EXPECT_TRUE(p == target || Vector3::Distance(p, target) < 1e-3f);

    Vector2 q{}, w{};
    // A frame far longer than the smoothing time lands next to the target, never past it.
    q = Vector2::SmoothDamp(q, {-3.f, 0.f}, w, 0.1f, 1.f);
    EXPECT_GE(q.x, -3.f);
    EXPECT_LT(q.x, -2.9f);
}

TEST(RightAxis, PointsTheRightAxisAlongTheDirection) {
    struct Case {
        Vector3 direction;
        Vector3 right;
    };
    const Case cases[] = {
        {{1.f, 0.f, 0.f}, {1.f, 0.f, 0.f}},
        {{0.f, 2.f, 0.f}, {0.f, 1.f, 0.f}},
        {{-1.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}},
        {{1.f, -1.f, 0.f}, {std::sqrt(0.5f), -std::sqrt(0.5f), 0.f}},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Rocket");
        SetRightAxis(go->transform(), c.direction);
        const Vector3 r = go->transform().right();
        EXPECT_NEAR(r.x, c.right.x, 1e-5f);
        EXPECT_NEAR(r.y, c.right.y, 1e-5f);
        EXPECT_NEAR(r.z, 0.f, 1e-5f);
        // Straight back turns about z: the object stays in the picture plane.
        EXPECT_NEAR(go->transform().forward().z, 1.f, 1e-5f);
        DestroyImmediate(go);
    }
}

TEST(RightAxis, ZeroDirectionKeepsTheRotation) {
    GameObject* go = GameObject::Create("Rocket");
    go->transform().SetEulerAngles({0.f, 0.f, 30.f});
    SetRightAxis(go->transform(), Vector3::zero());
    EXPECT_NEAR(go->transform().eulerAngles().z, 30.f, 1e-3f);
    DestroyImmediate(go);
}
