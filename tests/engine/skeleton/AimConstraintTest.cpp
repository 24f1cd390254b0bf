/*
 * Checks that an aim constraint turns a bone toward a target object after the animation has posed
 * it. Each test builds a small turret from inline JSON, places the target, advances one frame with
 * Runtime::Step and compares the barrel's world angle with the one computed by atan2. The barrel
 * turns about its own pivot, so a pivot read before the step still holds after it. Limits, a
 * follower on the muzzle, and the return to the animated pose once the target is gone are covered
 * as well.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/math/Mathf.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace engine;
using nlohmann::json;

namespace {

// A mount turned 30 degrees on the root, a barrel on it whose "kick" animation swings it, and a
// muzzle at the barrel's tip.
std::shared_ptr<const skeletal::SkeletonData> Turret(const json& aim) {
    json data = json::parse(R"({
        "bones": [{"name": "root"},
                  {"name": "mount", "parent": "root", "x": 1, "y": 0.5, "rotation": 30},
                  {"name": "barrel", "parent": "mount", "x": 0.5},
                  {"name": "muzzle", "parent": "barrel", "x": 2}],
        "animations": {"kick": {"bones": {"barrel": {"rotate": [[0, 0], [1, 90]]}}}}})");
    // The constraints are added after parsing so that each test can supply its own list for the
    // same skeleton.
    data["aim"] = aim;
    std::string error;
    auto parsed = SkeletonDataAsset::Parse("Turret", data, error);
    EXPECT_TRUE(parsed) << error;
    return parsed;
}

// Owns a turret and its target for one test. AngleToTarget dereferences the target and must not be
// called once that has been destroyed, while BarrelAngle needs just the figure.
struct Turrets {
    explicit Turrets(const json& aim) {
        figure = GameObject::Create("turret");
        anim = figure->AddComponent<SkeletonAnimation>();
        anim->SetSkeletonData(Turret(aim));
        target = GameObject::Create("target");
    }
    ~Turrets() {
        // A test may already have destroyed one of the objects. The Ref then gives null and the
        // object is skipped instead of being destroyed twice.
        for (GameObject* g : {figure.get(), target.get()})
            if (g)
                DestroyImmediate(g);
    }
    // The world angle from the barrel's pivot toward the target.
    float AngleToTarget() const {
        Vector3 from = *anim->BoneWorldPosition("barrel");
        Vector3 to = target->transform().position();
        return std::atan2(to.y - from.y, to.x - from.x) * Mathf::Rad2Deg;
    }
    float BarrelAngle() const { return *anim->BoneWorldRotation("barrel"); }

    Ref<GameObject> figure, target;
    SkeletonAnimation* anim;
};

// Takes the shorter way round the circle, so 179 and -179 degrees are 2 apart and not 358. Angles
// from atan2 and from the skeleton may differ by a full turn.
float Difference(float a, float b) {
    return std::fabs(Mathf::DeltaAngle(a, b));
}

const json kFree = json::parse(R"([{"name": "aim", "bone": "barrel"}])");

} // namespace

TEST(AimConstraint, TheBarrelPointsAtItsTargetInEveryQuadrantAlsoWhenMirrored) {
    // A scale of -1 on x mirrors the figure, which reverses the sense of its local rotations. The
    // world angle must come out the same in both passes.
    for (float flip : {1.f, -1.f}) {
        Turrets s(kFree);
        s.figure->transform().SetPosition({3.f, 1.f, 0.f});
        s.figure->transform().SetLocalScale({flip, 1.f, 1.f});
        ASSERT_TRUE(s.anim->SetAimTarget("aim", s.target.get()));
        // The kick keeps turning the barrel during the test, so a constraint applied before the
        // animation instead of after it would be overwritten and fail.
        s.anim->animationState().SetAnimation(0, "kick", true);
        // One offset per quadrant. The wanted angles are about 33.7, 149.0, -105.9 and -14.0
        // degrees.
        for (Vector3 offset : {Vector3{6, 4, 0}, Vector3{-5, 3, 0}, Vector3{-2, -7, 0}, Vector3{4, -1, 0}}) {
            Vector3 pivot = *s.anim->BoneWorldPosition("barrel");
            s.target->transform().SetPosition(pivot + offset);
            Runtime::Step(0.1);
            const float wanted = std::atan2(offset.y, offset.x) * Mathf::Rad2Deg;
            EXPECT_LT(Difference(s.BarrelAngle(), wanted), 0.01f) << "flip " << flip << " to " << wanted;
            EXPECT_LT(Difference(s.BarrelAngle(), s.AngleToTarget()), 0.01f);
        }
    }
}

TEST(AimConstraint, LimitsFromTheDataStopTheBarrelAtTheNearerBound) {
    // Relative to the mount, which itself stands at 30 degrees.
    Turrets s(json::parse(R"([{"name": "aim", "bone": "barrel", "minRotation": -20, "maxRotation": 60}])"));
    s.anim->SetAimTarget("aim", s.target.get());
    struct Case {
        // Inside 10 to 90 the barrel follows the target exactly. Outside, the nearer bound on the
        // circle wins: 200 is 110 degrees from 90 but 170 from 10, so it stops at 90, while -100
        // is 110 from 10 and stops there.
        float worldAngle, barrelAngle;
    } cases[] = {{40.f, 40.f}, {89.f, 89.f}, {120.f, 90.f}, {200.f, 90.f}, {0.f, 10.f}, {-100.f, 10.f}};
    for (const Case& c : cases) {
        Vector3 pivot = *s.anim->BoneWorldPosition("barrel");
        const float r = c.worldAngle * Mathf::Deg2Rad;
        s.target->transform().SetPosition(pivot + Vector3{5.f * std::cos(r), 5.f * std::sin(r), 0.f});
        Runtime::Step(0.1);
        EXPECT_LT(Difference(s.BarrelAngle(), c.barrelAngle), 0.01f) << c.worldAngle;
    }
    std::string error;
    json bad = json::parse(R"({"bones": [{"name": "root"}]})");
    // A single limit is refused at load time, with the reason left in error, so a constraint has
    // either a full range or none.
    bad["aim"] = json::parse(R"([{"name": "aim", "bone": "root", "minRotation": 10}])");
    EXPECT_FALSE(SkeletonDataAsset::Parse("bad", bad, error));
    EXPECT_NE(error.find("both limits or none"), std::string::npos) << error;
    bad["aim"] = json::parse(R"([{"name": "aim", "bone": "tail"}])");
    EXPECT_FALSE(SkeletonDataAsset::Parse("bad", bad, error));
    EXPECT_NE(error.find("no known bone"), std::string::npos) << error;
}

TEST(AimConstraint, AFollowerOnTheMuzzleSitsAtTheAimedTipInTheSameFrame) {
    Turrets s(kFree);
    s.anim->SetAimTarget("aim", s.target.get());
    auto* flash = GameObject::Create("flash");
    auto* follower = flash->AddComponent<BoneFollower>();
    // Makes the follower copy the bone's angle as well as its position, which the last check of
    // this test relies on.
    follower->followBoneRotation = true;
    follower->SetTarget(*s.anim, "muzzle");
    s.target->transform().SetPosition({-4.f, 6.f, 0.f});
    // A single step has to be enough. If the follower read the bone before the aim was applied,
    // the flash would sit at the tip of the unaimed barrel.
    Runtime::Step(0.1);
    Vector3 pivot = *s.anim->BoneWorldPosition("barrel");
    const float a = s.AngleToTarget() * Mathf::Deg2Rad;
    // The muzzle lies 2 units along the barrel, so the tip is the pivot plus 2 in the direction of
    // the target.
    Vector3 tip = pivot + Vector3{2.f * std::cos(a), 2.f * std::sin(a), 0.f};
    EXPECT_NEAR(flash->transform().position().x, tip.x, 1e-3f);
    EXPECT_NEAR(flash->transform().position().y, tip.y, 1e-3f);
    EXPECT_LT(Difference(flash->transform().eulerAngles().z, s.AngleToTarget()), 0.01f);
    DestroyImmediate(flash);
}

TEST(AimConstraint, WithoutATargetTheAnimationPosesTheBone) {
    Turrets s(kFree);
    // A constraint name that the data lacks is answered with false.
    EXPECT_FALSE(s.anim->SetAimTarget("aim2", s.target.get()));
    s.anim->SetAimTarget("aim", s.target.get());
    s.anim->animationState().SetAnimation(0, "kick", true);
    s.target->transform().SetPosition({1.5f, -9.f, 0.f});
    Runtime::Step(0.25);
    EXPECT_LT(Difference(s.BarrelAngle(), s.AngleToTarget()), 0.01f);
    // The aim is not cleared by hand: the constraint has to notice that its target no longer
    // exists and let the animation through.
    DestroyImmediate(s.target.get());
    Runtime::Step(0.25);
    Runtime::Step(0.25); // the mount's 30 and three quarters of the kick
    // The kick kept running while the aim hid it. Three steps of 0.25 s give 0.75 of 90 degrees,
    // which is 67.5.
    EXPECT_LT(Difference(s.BarrelAngle(), 30.f + 67.5f), 0.01f);
    GameObject* other = GameObject::Create("other");
    s.anim->SetAimTarget("aim", other);
    // Passing null releases the aim although the object still exists. At 0.85 s the kick stands at
    // 76.5 degrees.
    s.anim->SetAimTarget("aim", nullptr);
    Runtime::Step(0.1);
    EXPECT_LT(Difference(s.BarrelAngle(), 30.f + 76.5f), 0.01f);
    DestroyImmediate(other);
}
