/*
 * Checks the two quaternion builders by what the result does to vectors, not by its components:
 * the axes are turned with q and compared with the expected directions. A few fixed cases are then
 * compared with Euler angles to pin down the handedness. Inputs have mixed lengths, so the
 * builders must not depend on unit vectors.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

const Vector3 kDirections[] = {{1.f, 0.f, 0.f},  {0.f, 0.f, -1.f}, {-1.f, 2.f, 0.5f}, {0.3f, -0.2f, -4.f},
                               {0.f, -1.f, 0.f}, {-2.f, 0.f, 0.f}, {0.f, 0.f, 3.f}};

} // namespace

TEST(Quaternion, LookRotationPointsZAlongTheForwardAndYTowardTheUp) {
    for (Vector3 up : {Vector3::up(), Vector3{0.f, 0.f, 1.f}, Vector3{1.f, 1.f, 0.f}})
        for (Vector3 forward : kDirections) {
            // A forward parallel to the hint leaves the roll undefined, so the plane checks below
            // would mean nothing. The next test covers that case.
            if (Vector3::Cross(up, forward).sqrMagnitude() < 1e-6f)
                continue;
            Quaternion q = Quaternion::LookRotation(forward, up);
            ExpectNear(q * Vector3::forward(), forward.normalized());
            Vector3 y = q * Vector3::up();
            // The up axis lies in the plane of the forward and the hint, on the hint's side.
            EXPECT_NEAR(Vector3::Dot(y, forward), 0.f, 1e-4f);
            EXPECT_NEAR(Vector3::Dot(y, Vector3::Cross(up, forward)), 0.f, 1e-4f);
            EXPECT_GT(Vector3::Dot(y, up), 0.f);
        }
    EXPECT_EQ(Quaternion::LookRotation({1.f, 0.f, 0.f}), Quaternion::Euler(0.f, 90.f, 0.f));
    EXPECT_EQ(Quaternion::LookRotation({0.f, 0.f, -1.f}), Quaternion::Euler(0.f, 180.f, 0.f));
    // Looking along z with x as the hint is pure roll: -90 degrees about z carries y onto x.
    EXPECT_EQ(Quaternion::LookRotation({0.f, 0.f, 1.f}, {1.f, 0.f, 0.f}), Quaternion::Euler(0.f, 0.f, -90.f));
}

TEST(Quaternion, LookRotationOfNothingOrAlongTheUpStillGivesARotation) {
    EXPECT_EQ(Quaternion::LookRotation({0.f, 0.f, 0.f}), Quaternion::identity());
    // Straight up with the default up: the shortest turn from z, a pitch of -90 degrees.
    Quaternion q = Quaternion::LookRotation({0.f, 5.f, 0.f});
    EXPECT_EQ(q, Quaternion::Euler(-90.f, 0.f, 0.f));
    ExpectNear(q * Vector3::forward(), Vector3::up());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoTheOtherTheShortestWay) {
    // All 49 ordered pairs, including equal directions (no turn) and opposite ones such as x and
    // -2x, where the cross product is zero and gives no axis.
    for (Vector3 from : kDirections)
        for (Vector3 to : kDirections) {
            Quaternion q = Quaternion::FromToRotation(from, to);
            ExpectNear(q * from.normalized(), to.normalized());
            // Rounding can push the dot product of unit vectors just past 1, where acos returns
            // NaN; hence the clamp.
            float angle = std::acos(std::clamp(Vector3::Dot(from.normalized(), to.normalized()), -1.f, 1.f));
            EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), q), angle * 57.29578f, 0.05f);
        }
    EXPECT_EQ(Quaternion::FromToRotation({1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}),
              Quaternion::Euler(0.f, 0.f, 90.f));
    EXPECT_EQ(Quaternion::FromToRotation({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}), Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation({1.f, 0.f, 0.f}, {0.f, 0.f, 0.f}), Quaternion::identity());
}
