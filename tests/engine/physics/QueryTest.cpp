/*
 * Places colliders in a scene and asks Physics2D about them without running a physics step:
 * overlap circles fill a caller's array and return the count, while raycasts return the nearest
 * hit. The tests cover filtering by layer and state, the geometry of each shape, and the point at
 * which transform changes become visible to queries. Expected numbers follow from circles of
 * radius 0.5 and boxes of side 1, the sizes MakeThing's colliders start with.
 */
#include "PhysicsTestKit.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

using namespace engine;
using namespace physics_test;

TEST(OverlapCircle, SeesTriggersAndStaticCollidersAndStopsAtTheArraySize) {
    for (int i = 0; i < 8; ++i)
        MakeThing(std::string("e").append(std::to_string(i)), static_cast<float>(i), 0.f, i % 2 == 0,
                  std::nullopt);
    MakeThing("far", 50.f, 0.f, true, RigidbodyType2D::Kinematic);
    std::array<Ref<Collider2D>, 5> results;
    // All nine objects lie within 100, but the count is capped at the array's five slots. Which
    // five come back is not specified.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({3.5f, 0.f}, 100.f, results), 5);
    std::array<Ref<Collider2D>, 16> all;
    // The order of results is left open, so the names are gathered in a set. The outermost
    // centres, 0 and 7, are 3.5 away.
    int n = Physics2D::OverlapCircleNonAlloc({3.5f, 0.f}, 4.f, all);
    std::set<std::string> names;
    for (int i = 0; i < n; ++i)
        names.insert(all[i]->name());
    // Circles of radius 0.5 at 0..7 all reach within 4 of 3.5; the far one does not.
    EXPECT_EQ(names.size(), 8u);
    EXPECT_FALSE(names.contains("far"));
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({20.f, 0.f}, 1.f, all), 0);
}

TEST(OverlapCircle, KeepsToTheLayerMaskAndLeavesOutDisabledAndUnsimulated) {
    Thing car = MakeThing("car", 0.f, 0.f, false, RigidbodyType2D::Kinematic);
    Thing enemy = MakeThing("enemy", 1.f, 0.f, true, RigidbodyType2D::Kinematic);
    Thing off = MakeThing("off", -1.f, 0.f, true, std::nullopt);
    Thing parked = MakeThing("parked", 0.5f, 0.f, true, RigidbodyType2D::Dynamic);
    car.go->setLayer(LayerMask::NameToLayer("Car"));
    enemy.go->setLayer(LayerMask::NameToLayer("Enemy"));
    off.collider->SetEnabled(false);
    parked.body->SetSimulated(false);
    std::array<Ref<Collider2D>, 5> results;
    // The car is in range too, so a count of 1 shows that the mask filters it out.
    ASSERT_EQ(Physics2D::OverlapCircleNonAlloc({0.f, 0.f}, 3.f, results, LayerMask::GetMask({"Enemy"})), 1);
    EXPECT_EQ(results[0]->name(), "enemy");
    // With no mask given, car and enemy remain. The disabled collider and the one whose body is
    // not simulated are left out although both are in range.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0.f, 0.f}, 3.f, results), 2);
}

TEST(Raycast, FindsTheNearestColliderATriggerIncluded) {
    Thing car = MakeThing("car", 0.f, 0.f, false, RigidbodyType2D::Kinematic, true);
    Thing near = MakeThing("near", 5.f, 0.f, true, RigidbodyType2D::Kinematic, true);
    MakeThing("further", 8.f, 0.f, false, std::nullopt, true);
    car.go->setLayer(LayerMask::NameToLayer("Car"));
    // From inside the car, with the car's layer left out, as a beam that passes through it.
    int mask = ~LayerMask::GetMask({"Car"});
    // The direction has length 2 but the distance still comes out in world units: the box at 5 has
    // its near face at 4.5.
    RaycastHit2D hit = Physics2D::Raycast({0.f, 0.f}, {2.f, 0.f}, 30.f, mask);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->name(), "near");
    EXPECT_EQ(hit.transform(), &near.go->transform());
    EXPECT_EQ(hit.rigidbody(), near.body);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.f, 1e-4f);
    // Too short, pointing away, or with the trigger's layer masked out.
    EXPECT_FALSE(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}, 4.f, mask));
    EXPECT_FALSE(Physics2D::Raycast({0.f, 0.f}, {-1.f, 0.f}, 30.f, mask));
    // A zero direction hits nothing, even though the origin is inside the car and no mask excludes
    // it here.
    EXPECT_FALSE(Physics2D::Raycast({0.f, 0.f}, {0.f, 0.f}, 30.f));
    near.go->setLayer(3);
    // With the nearer box masked out, the ray goes on to the next one instead of ending there.
    EXPECT_EQ(Physics2D::Raycast({0.f, 0.f}, {1.f, 0.f}, 30.f, mask & ~(1 << 3)).collider->name(), "further");
}

TEST(Raycast, MeetsACapsuleOnItsRoundEndsAndItsFlatSides) {
    struct Ray {
        const char* what;
        Vector2 origin;
        Vector2 direction;
        float hitY;
    };
    // Upright, 1 wide and 3 tall at the origin: radius 0.5, end circles at y = +-1.
    auto* go = GameObject::Create("enemy");
    auto* capsule = go->AddComponent<CapsuleCollider2D>();
    capsule->SetSize({1.f, 3.f});
    // The end circles give 1 + 0.5 = 1.5 at the top and -1.5 at the bottom. A horizontal ray keeps
    // its own height as hitY.
    for (Ray r : {Ray{"down onto the top", {0.f, 5.f}, {0.f, -1.f}, 1.5f},
                  Ray{"up into the bottom", {0.f, -5.f}, {0.f, 1.f}, -1.5f},
                  Ray{"across the flat side", {-5.f, 0.5f}, {1.f, 0.f}, 0.5f},
                  Ray{"across a round end", {-5.f, 1.3f}, {1.f, 0.f}, 1.3f}}) {
        RaycastHit2D hit = Physics2D::Raycast(r.origin, r.direction);
        ASSERT_TRUE(hit) << r.what;
        EXPECT_NEAR(hit.point.y, r.hitY, 1e-4f) << r.what;
    }
    // Where the end circle has curved away: sqrt(0.5^2 - 0.3^2) = 0.4 from the axis.
    RaycastHit2D side = Physics2D::Raycast({-5.f, 1.3f}, {1.f, 0.f});
    EXPECT_NEAR(side.point.x, -0.4f, 1e-4f);
    // At 1.6 the ray passes just above the top at 1.5.
    EXPECT_FALSE(Physics2D::Raycast({-5.f, 1.6f}, {1.f, 0.f}));
}

TEST(Raycast, StartingInsideAColliderHitsItAtTheOrigin) {
    Thing enemy = MakeThing("enemy", 0.f, 0.f, true, RigidbodyType2D::Kinematic);
    RaycastHit2D hit = Physics2D::Raycast({0.2f, 0.f}, {0.f, 1.f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), enemy.collider);
    EXPECT_FLOAT_EQ(hit.distance, 0.f);
    EXPECT_EQ(hit.point, Vector2(0.2f, 0.f));
    // No surface is crossed when starting inside, so the normal is simply the reverse of the ray's
    // direction.
    EXPECT_EQ(hit.normal, Vector2(0.f, -1.f));
}

TEST(ColliderShapes, FollowTheObjectsScaleRotationAndOffset) {
    struct Probe {
        const char* what;
        Vector2 point;
        bool inside;
    };
    auto* holder = GameObject::Create("holder");
    // The capsule's object has no scale or rotation of its own; both come from this parent.
    holder->transform().SetLocalScale({2.f, 1.f, 1.f});
    holder->transform().SetEulerAngles({0.f, 0.f, 90.f});
    auto* capsuleObject = GameObject::Create("capsule", &holder->transform());
    auto* capsule = capsuleObject->AddComponent<CapsuleCollider2D>();
    // 1 wide, 4 tall, scaled to 2 x 4 and turned upright -> lying along x, radius 1.
    capsule->SetSize({1.f, 4.f});
    auto* boxObject = GameObject::Create("box");
    boxObject->transform().SetPosition({10.f, 0.f, 0.f});
    auto* box = boxObject->AddComponent<BoxCollider2D>();
    box->SetSize({2.f, 1.f});
    box->SetOffset({0.f, 3.f});
    // The negative y scale flips the offset and doubles the height: the centre moves to y = 3 * -2
    // = -6, and the box then spans x 9 to 11 and y -7 to -5.
    boxObject->transform().SetLocalScale({1.f, -2.f, 1.f});
    std::array<Ref<Collider2D>, 2> results;
    // The scale changed after the collider came: queries see it once transforms are synced.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({10.f, 3.f}, 0.01f, results), 1);
    Physics2D::SyncTransforms();
    // The capsule now reaches from x = -2 to 2 with end circles centred at -1 and 1. The corner
    // probe is sqrt(0.9^2 + 0.9^2) = 1.27 from the left centre, outside radius 1, although it lies
    // within the bounding box.
    for (Probe p :
         {Probe{"capsule end", {-1.9f, 0.f}, true}, Probe{"capsule side", {0.f, 0.9f}, true},
          Probe{"beyond the capsule's end", {-2.1f, 0.f}, false},
          Probe{"capsule corner", {-1.9f, 0.9f}, false},
          Probe{"box, offset scaled and mirrored", {10.f, -6.f}, true},
          Probe{"box edge", {10.9f, -6.9f}, true}, Probe{"box's unscaled spot", {10.f, 3.f}, false}})
        EXPECT_EQ(Physics2D::OverlapCircleNonAlloc(p.point, 0.01f, results), p.inside ? 1 : 0) << p.what;
}

TEST(LayerMask, NamesComeFromTheEngineAndTheGamesData) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("Enemy")), "Enemy");
    EXPECT_GE(LayerMask::NameToLayer("Car"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    LayerMask::SetLayerName(20, "Spare");
    // An unknown name adds no bit to the mask, so only bits 20 and 0 are set.
    EXPECT_EQ(LayerMask::GetMask({"Spare", "Nope", "Default"}), (1 << 20) | 1);
    // A mask has one bit per layer, so 31 is the highest valid index.
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
}
