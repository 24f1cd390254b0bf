/*
 * Stress test for trigger messages: forty objects wander at random while their own handlers
 * disable, reuse or destroy them in the middle of message delivery. Each Auditor keeps the set of
 * colliders it has heard enter and not yet exit, and counts a message that does not fit as a
 * violation. The totals are globals, since the objects that report may be destroyed before the run
 * ends.
 */
#include "PhysicsTestKit.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace engine;
using namespace physics_test;

namespace {

int gViolations = 0;
int gMessages = 0;
std::vector<std::string> gFirstViolations;

// Checks that what one object hears of each other collider follows enter, stay..., exit; its own
// deactivation closes everything, since an inactive object hears no exit. Now and then it also
// kills, hides or reuses either side, as game handlers do.
class Auditor : public Behaviour {
public:
    // Clearing here lets a later enter from the same collider count as a fresh one after
    // reactivation.
    void OnDisable() override { open_.clear(); }
    void OnTriggerEnter2D(Collider2D& other) override {
        Check(!open_.contains(other.GetInstanceID()), "enter while open", other);
        // Must come before Meddle, which may deactivate this object and so clear the set.
        // Inserting afterwards would leave a stale entry and a false "enter while open" later.
        open_.insert(other.GetInstanceID());
        Meddle(other);
    }
    void OnTriggerStay2D(Collider2D& other) override {
        Check(open_.contains(other.GetInstanceID()), "stay while closed", other);
        Meddle(other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        // The erase tests for the entry and closes it in one go.
        Check(open_.erase(other.GetInstanceID()) == 1, "exit while closed", other);
    }

private:
    void Check(bool ok, const char* what, Collider2D& other) {
        ++gMessages;
        if (ok)
            return;
        ++gViolations;
        if (gFirstViolations.size() < 5)
            gFirstViolations.push_back(name() + " " + what + " " + other.name());
    }
    // Called last in its handlers, because the other collider may no longer exist when it returns.
    void Meddle(Collider2D& other) {
        switch (Random::Range(0, 12)) {
        case 0:
            other.gameObject().SetActive(false);
            break;
        case 1:
            other.SetEnabled(false);
            break;
        case 2:
            other.gameObject().SetActive(false);
            other.gameObject().SetActive(true);
            break;
        case 3:
            // The second draw keeps destruction rare, so enough objects last through all the
            // steps.
            if (Random::Range(0, 4) == 0)
                DestroyImmediate(&other.gameObject());
            break;
        case 4:
            gameObject().SetActive(false);
            break;
        default:
            break;
        }
    }
    // IDs rather than pointers, so an entry never refers to a destroyed collider.
    std::set<int> open_;
};

} // namespace

class TriggerChurn : public ::testing::TestWithParam<uint64_t> {};

TEST_P(TriggerChurn, MessagesStayInOrderWhileHandlersKillHideAndReuseBothSides) {
    // Seeded before anything is drawn, so each seed replays the same run.
    Random::InitState(GetParam());
    Physics2D::gravity = Vector2::zero();
    std::vector<Ref<GameObject>> all;
    for (int i = 0; i < 40; ++i) {
        auto type = i % 3 == 0 ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
        Thing t = MakeThing(std::string("t").append(std::to_string(i)), Random::Range(-5.f, 5.f),
                            Random::Range(-2.f, 2.f), i % 4 != 0, type, i % 2 == 0);
        // The auditor takes the place of the log that MakeThing adds.
        DestroyImmediate(t.log);
        t.go->AddComponent<Auditor>();
        all.emplace_back(t.go);
    }
    for (int step = 0; step < 300; ++step) {
        for (auto& ref : all) {
            // The reference yields null once a handler has destroyed the object.
            GameObject* go = ref.get();
            if (!go)
                continue;
            // Wander, and come back from the pool or the dark now and then.
            if (auto* body = go->GetComponent<Rigidbody2D>())
                body->SetVelocity({Random::Range(-8.f, 8.f), Random::Range(-8.f, 8.f)});
            Vector3 p = go->transform().position();
            // Beyond 6 units (6^2 = 36) the object returns to the centre, which keeps the crowd
            // dense enough to overlap.
            if (p.x * p.x + p.y * p.y > 36.f)
                go->transform().SetPosition({0.f, 0.f, 0.f});
            if (Random::Range(0, 20) == 0) {
                go->SetActive(true);
                go->GetComponent<Collider2D>()->SetEnabled(true);
            }
        }
        Step();
    }
    // Guards against an empty pass: with few messages, zero violations would prove nothing.
    EXPECT_GT(gMessages, 1000);
    EXPECT_EQ(gViolations, 0) << (gFirstViolations.empty() ? "" : gFirstViolations.front());
}

INSTANTIATE_TEST_SUITE_P(Seeds, TriggerChurn, ::testing::Values(11u, 23u, 37u));
