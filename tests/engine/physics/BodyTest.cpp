/*
 * Steps single bodies through the simulation and compares their motion with values worked out by
 * hand from the 0.02 s fixed step. Velocity is read from the body and position from the transform,
 * so the tests also check that a step writes its result back to the object.
 */
#include "PhysicsTestKit.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace physics_test;

TEST(Rigidbody2D, GravityAcceleratesADynamicBodyEachStep) {
    auto* go = GameObject::Create("ball");
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetGravityScale(2.f);
    Steps(50);
    // Semi-implicit steps: v = g t, and the fall is g dt^2 n(n+1)/2.
    EXPECT_NEAR(body->velocity().y, -9.81f * 2.f * 1.f, 1e-3f);
    // 50 steps of 0.02 s make one second: 19.62 * 0.0004 * 1275 = 10.006, a little more than the
    // 9.81 of the continuous formula.
    EXPECT_NEAR(go->transform().position().y, -9.81f * 2.f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
}

TEST(Rigidbody2D, ImpulseChangesVelocityAtOnceAndForceOverOneStep) {
    Physics2D::gravity = Vector2::zero();
    auto* go = GameObject::Create("bullet");
    go->transform().SetPosition({1.f, 2.f, 3.f});
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetMass(2.f);
    body->AddForce({40.f, 0.f}, ForceMode2D::Impulse);
    // An impulse is divided by the mass at once, 40 / 2 = 20, without waiting for a step.
    EXPECT_FLOAT_EQ(body->velocity().x, 20.f);
    Step();
    EXPECT_NEAR(go->transform().position().x, 1.f + 20.f * 0.02f, 1e-5f);
    EXPECT_FLOAT_EQ(go->transform().position().z, 3.f);
    // The default mode only stores the force. The next step turns it into 100 / 2 * 0.02 = 1 and
    // drops it, so the step after that adds nothing.
    body->AddForce({0.f, 100.f});
    EXPECT_FLOAT_EQ(body->velocity().y, 0.f);
    Step();
    EXPECT_NEAR(body->velocity().y, 100.f / 2.f * 0.02f, 1e-5f);
    Step();
    EXPECT_NEAR(body->velocity().y, 1.f, 1e-5f);
}

TEST(Rigidbody2D, OnlyDynamicBodiesRespondAndStaticOnesNeverMove) {
    struct Case {
        RigidbodyType2D type;
        float x;
    };
    // Kinematic follows its set velocity, 5 * 0.02 = 0.1, but ignores the impulse; static ignores
    // both.
    for (Case c : {Case{RigidbodyType2D::Kinematic, 0.1f}, Case{RigidbodyType2D::Static, 0.f}}) {
        auto* go = GameObject::Create("b");
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetBodyType(c.type);
        body->SetVelocity({5.f, 0.f});
        body->AddForce({0.f, 50.f}, ForceMode2D::Impulse);
        Step();
        Vector3 p = go->transform().position();
        EXPECT_NEAR(p.x, c.x, 1e-5f) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(p.y, 0.f) << static_cast<int>(c.type);
        DestroyImmediate(go);
    }
}

TEST(Rigidbody2D, OutOfTheSimulationItHoldsStillAndComesBackAtRest) {
    Physics2D::gravity = Vector2::zero();
    auto* go = GameObject::Create("bullet");
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetVelocity({10.f, 0.f});
    body->SetSimulated(false);
    Step();
    EXPECT_FLOAT_EQ(go->transform().position().x, 0.f);
    body->SetSimulated(true);
    body->SetVelocity({10.f, 0.f});
    // Back to a pool and out again: a reused copy does not keep its old flight.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(body->velocity(), Vector2::zero());
    Step();
    EXPECT_FLOAT_EQ(go->transform().position().x, 0.f);
    EXPECT_THROW(body->SetMass(0.f), std::invalid_argument);
}
