/*
 * Checks which collider pairs send trigger messages and to whom. Each test places objects, runs a
 * few steps and reads the counts from the TriggerLogs. A table covers the combinations of body
 * type and trigger flag; the other tests cover shared bodies, the layer matrix, disabled listeners
 * and unusable positions.
 */
#include "PhysicsTestKit.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using namespace physics_test;

namespace {

using Body = std::optional<RigidbodyType2D>;
// No Rigidbody2D at all, as opposed to kStatic, which adds one of static type.
constexpr Body kNone = std::nullopt;
constexpr Body kStatic = RigidbodyType2D::Static;
constexpr Body kKinematic = RigidbodyType2D::Kinematic;
constexpr Body kDynamic = RigidbodyType2D::Dynamic;

struct PairCase {
    const char* name;
    Body bodyA;
    bool triggerA;
    Body bodyB;
    bool triggerB;
    bool reports;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class TriggerPairRules : public ::testing::TestWithParam<PairCase> {};

} // namespace

// The circles are 0.3 apart with radius 0.5 each, so they overlap from the start. Of three steps,
// the first gives the enter and the other two give a stay each.
TEST_P(TriggerPairRules, ReportOnlyWhereTheRulesAllow) {
    const PairCase& c = GetParam();
    Thing a = MakeThing("a", 0.f, 0.f, c.triggerA, c.bodyA);
    Thing b = MakeThing("b", 0.3f, 0.f, c.triggerB, c.bodyB);
    Steps(3);
    int expectedEnter = c.reports ? 1 : 0;
    EXPECT_EQ(a.log->enter, expectedEnter);
    EXPECT_EQ(b.log->enter, expectedEnter);
    EXPECT_EQ(a.log->stay, c.reports ? 2 : 0);
    EXPECT_EQ(b.log->stay, c.reports ? 2 : 0);
}

// The rows follow one rule: a pair reports when at least one side is a trigger and at least one
// has a kinematic or dynamic body. KinematicSolids fails the first half, and TwoStaticBodies fails
// the second.
INSTANTIATE_TEST_SUITE_P(
    Table, TriggerPairRules,
    ::testing::Values(PairCase{"NoBodies", kNone, true, kNone, true, false},
                      PairCase{"StaticBodyAndNoBody", kStatic, true, kNone, true, false},
                      PairCase{"TwoStaticBodies", kStatic, true, kStatic, false, false},
                      PairCase{"KinematicTriggers", kKinematic, true, kKinematic, true, true},
                      PairCase{"KinematicTriggerAndKinematicSolid", kKinematic, true, kKinematic, false,
                               true},
                      PairCase{"KinematicSolids", kKinematic, false, kKinematic, false, false},
                      PairCase{"KinematicTriggerAndStatic", kKinematic, true, kStatic, false, true},
                      PairCase{"KinematicSolidAndStaticTrigger", kKinematic, false, kStatic, true, true},
                      PairCase{"KinematicAndNoBodyTrigger", kKinematic, false, kNone, true, true},
                      PairCase{"DynamicTriggerAndNoBody", kDynamic, true, kNone, false, true},
                      PairCase{"DynamicAndKinematic", kDynamic, true, kKinematic, true, true},
                      PairCase{"DynamicTriggers", kDynamic, true, kDynamic, true, true},
                      PairCase{"DynamicSolids", kDynamic, false, kDynamic, false, false},
                      PairCase{"DynamicSolidAndStaticTrigger", kDynamic, false, kStatic, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerPairs, ApartNothingReportsAndTwoCollidersOfOneBodyNeverPair) {
    Thing far = MakeThing("far", 5.f, 0.f, true, kKinematic);
    Thing body = MakeThing("body", 0.f, 0.f, true, kDynamic);
    auto* child = GameObject::Create("child", &body.go->transform());
    // The child has no body of its own, so its collider belongs to the parent's body. The two
    // circles coincide, yet they must not report each other.
    child->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto* childLog = child->AddComponent<TriggerLog>();
    Steps(2);
    EXPECT_EQ(far.log->enter, 0);
    EXPECT_EQ(body.log->enter, 0);
    EXPECT_EQ(childLog->enter, 0);
}

TEST(TriggerPairs, LayersTheMatrixSeparatesDoNotReport) {
    Thing a = MakeThing("a", 0.f, 0.f, true, kKinematic);
    Thing b = MakeThing("b", 0.2f, 0.f, true, kKinematic);
    a.go->setLayer(8);
    b.go->setLayer(9);
    Physics2D::IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the layers does not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Steps(2);
    EXPECT_EQ(a.log->enter, 0);

    // Allowed again, the pair is found without either side moving.
    Physics2D::IgnoreLayerCollision(9, 8, false);
    Step();
    EXPECT_EQ(a.log->enter, 1);
    EXPECT_EQ(b.log->enter, 1);

    // Ignored while touching: the contact ends with an exit.
    Physics2D::IgnoreLayerCollision(8, 9);
    Step();
    // Neither object moved, so the exit comes from the matrix change alone.
    EXPECT_EQ(a.log->exit, 1);
    EXPECT_EQ(b.log->exit, 1);
}

TEST(TriggerPairs, MessagesAlsoReachDisabledBehavioursAndTheBodyObject) {
    Thing car = MakeThing("car", 0.f, 0.f, false, kKinematic);
    // A trigger on a child reports on the child and on the body's object above it.
    auto* sensor = GameObject::Create("sensor", &car.go->transform());
    sensor->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto* sensorLog = sensor->AddComponent<TriggerLog>();
    // Disabling the behaviour does not silence it: trigger messages still arrive, unlike with an
    // inactive object.
    sensorLog->SetEnabled(false);
    Thing rock = MakeThing("rock", 0.4f, 0.f, false, kNone);
    Step();
    EXPECT_EQ(sensorLog->enter, 1);
    // Car and rock are both solid and do not report as a pair, so this single enter was passed up
    // from the sensor.
    EXPECT_EQ(car.log->enter, 1);
    // The rock hears the child collider's name, not the body's, and hears it only once.
    EXPECT_EQ(rock.log->lines, (std::vector<std::string>{"enter sensor"}));
}

TEST(TriggerPairs, ABrokenPositionNeitherStopsTheStepNorTouches) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Thing> crowd;
    for (int i = 0; i < 20; ++i)
        crowd.push_back(
            MakeThing(std::string("t").append(std::to_string(i)), 0.1f * i, 0.f, true, kKinematic));
    Thing broken = MakeThing("broken", nan, nan, true, kKinematic);
    // Finite, but its square overflows a float, so distance and bounds arithmetic can turn
    // infinite.
    Thing far = MakeThing("far", 1.0e35f, -1.0e35f, true, kKinematic);
    Steps(2);
    EXPECT_EQ(broken.log->enter, 0);
    EXPECT_EQ(far.log->enter, 0);
    // Spacing is 0.1 and two radii make 1.0, so the first circle meets numbers 1 to 10. The tenth
    // only just touches, which counts. The full count also shows that the broken objects did not
    // disturb the others.
    EXPECT_EQ(crowd[0].log->enter, 10);
}
