/*
 * Drives overlapping circles through physics steps and checks which trigger messages each side
 * gets, how often and in what order. MakeThing builds an object whose log counts enters, stays and
 * exits and keeps them as lines such as "enter mover"; Step and Steps advance the engine, and the
 * tests then read the logs. The two parameterised suites run one scenario over several ways to
 * move an object or to kill it. The other tests change bodies, colliders, the clock or the scene
 * between steps or from inside a message.
 */
#include "PhysicsTestKit.h"

#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace engine;
using namespace physics_test;

namespace {

// Moves its object by the transform every fixed step.
class Slider : public Behaviour {
public:
    // A speed of 5 with a 0.02 second step gives the 0.1 units a step that the crossing test
    // counts on.
    void FixedUpdate() override { transform().Translate({speed * Time::deltaTime, 0.f, 0.f}); }
    float speed = 0.f;
};

struct OverlapCase {
    const char* name;
    std::function<void(Thing& mover)> setUp;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// OverlapCase. With it a failing case is reported by its name and not as raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class ScriptedOverlap : public ::testing::TestWithParam<OverlapCase> {};

} // namespace

// The mover crosses a resting trigger at 0.1 units a step: centres 1 unit apart or less touch
// from step 21 to step 40.
TEST_P(ScriptedOverlap, EnterOnceStayEachStepExitOnce) {
    Thing gate = MakeThing("gate", 0.f, 0.f, true, RigidbodyType2D::Kinematic, true);
    // The extra 0.05 keeps the centres off the exact touching distance: the mover stands at -1.05
    // after step 20, -0.95 after step 21, 0.95 after step 40 and 1.05 after step 41. A start at -3
    // would land on the limit itself, where rounding decides.
    Thing mover = MakeThing("mover", -3.05f, 0.f, false, RigidbodyType2D::Kinematic);
    GetParam().setUp(mover);
    for (int step = 1; step <= 60; ++step) {
        Step();
        // The checks inside the loop pin the steps themselves; the totals below would also fit a
        // contact that began and ended one step late.
        if (step == 20) {
            EXPECT_EQ(gate.log->enter, 0);
        }
        if (step == 21) {
            EXPECT_EQ(gate.log->enter, 1);
        }
        if (step == 40) {
            EXPECT_EQ(gate.log->exit, 0);
        }
    }
    for (TriggerLog* log : {gate.log, mover.log}) {
        EXPECT_EQ(log->enter, 1);
        // Step 21 enters, steps 22 to 40 stay, which makes 19, and step 41 exits.
        EXPECT_EQ(log->stay, 19);
        EXPECT_EQ(log->exit, 1);
    }
    EXPECT_EQ(gate.log->lines.front(), "enter mover");
    EXPECT_EQ(gate.log->lines.back(), "exit mover");
}

INSTANTIATE_TEST_SUITE_P(Movers, ScriptedOverlap,
                         ::testing::Values(OverlapCase{"KinematicVelocity",
                                                       [](Thing& m) {
                                                           m.body->SetVelocity({5.f, 0.f});
                                                       }},
                                           OverlapCase{"DynamicVelocity",
                                                       [](Thing& m) {
                                                           m.body->SetBodyType(RigidbodyType2D::Dynamic);
                                                           m.body->SetVelocity({5.f, 0.f});
                                                       }},
                                           OverlapCase{"StaticMovedByItsTransform",
                                                       [](Thing& m) {
                                                           // Without a body there is no velocity to set, so the
                                                           // Slider does the moving at the same 0.1 units a
                                                           // step.
                                                           DestroyImmediate(m.body);
                                                           m.go->AddComponent<Slider>()->speed = 5.f;
                                                       }}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// Kills what enters it: pooled (deactivated) or destroyed.
class Killer : public Behaviour {
public:
    // The kill happens while the step is still handing out messages, so the other side may have
    // more of them due.
    void OnTriggerEnter2D(Collider2D& other) override {
        ++kills;
        if (destroy)
            DestroyImmediate(&other.gameObject());
        else
            other.gameObject().SetActive(false);
    }
    bool destroy = false;
    int kills = 0;
};

} // namespace

TEST(TriggerMessages, AKilledSideGetsNoFurtherMessagesOfThatStepAndExitsOnceLater) {
    for (bool destroy : {false, true}) {
        Thing bullet = MakeThing("bullet", 0.f, 0.f, true, RigidbodyType2D::Dynamic);
        // Two enemies touch the bullet but not each other; whichever hears it first kills it.
        Thing enemies[] = {MakeThing("first", 0.35f, 0.f, true, RigidbodyType2D::Kinematic),
                           MakeThing("second", -0.35f, 0.f, true, RigidbodyType2D::Kinematic)};
        int kills = 0;
        int enters = 0;
        for (Thing& e : enemies) {
            // The enemies' centres are 0.7 apart, more than 0.3 + 0.3. At the default size circles
            // touch up to 1 apart, so the two would enter each other and spoil the counts.
            static_cast<CircleCollider2D*>(e.collider)->SetRadius(0.3f);
            e.go->AddComponent<Killer>()->destroy = destroy;
        }
        // The bullet hears nothing: its own enter would go out before the enemies'.
        DestroyImmediate(bullet.log);
        Step();
        // Either enemy may be told first, so the counts are summed: a total of 1 means the second
        // was not told of a bullet already gone.
        for (Thing& e : enemies) {
            kills += e.go->GetComponent<Killer>()->kills;
            enters += e.log->enter;
        }
        EXPECT_EQ(kills, 1) << destroy;
        EXPECT_EQ(enters, 1) << destroy;
        // The first step sends the exit; the second would show a repeated one.
        Steps(2);
        // The killer hears its victim leave, under the victim's name even when it was destroyed; the
        // other never entered.
        int exits = enemies[0].log->exit + enemies[1].log->exit;
        EXPECT_EQ(exits, 1) << destroy;
        for (Thing& e : enemies)
            if (e.log->exit == 1) {
                EXPECT_EQ(e.log->lines.back(), "exit bullet") << destroy;
            }
        EXPECT_EQ(enemies[0].log->stay + enemies[1].log->stay, 0) << destroy;
        // The next pass builds the same things in the same places, so leftovers would overlap
        // them. The bullet is removed here just in the pooled pass, as in the other its object is
        // already destroyed.
        for (Thing& e : enemies)
            DestroyImmediate(e.go);
        if (!destroy)
            DestroyImmediate(bullet.go);
    }
}

namespace {

struct KillCase {
    const char* name;
    std::function<void(Thing& victim)> kill;
    // Frames from the kill until the exit is out: a deferred destroy lands at the end of the frame.
    int framesToExit;
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class KilledSide : public ::testing::TestWithParam<KillCase> {};

} // namespace

TEST_P(KilledSide, TheSurvivorHearsOneExitNamingTheDeadSideAfterTheNextStep) {
    Thing car = MakeThing("car", 0.f, 0.f, true, RigidbodyType2D::Kinematic);
    Thing enemy = MakeThing("enemy", 0.3f, 0.f, true, RigidbodyType2D::Kinematic);
    enemy.go->setTag("Enemy");
    // Questions the dead side through the collider while the exit is being delivered, and keeps
    // the answers in its own fields for the test to check later.
    struct TagOnExit : Behaviour {
        void OnTriggerExit2D(Collider2D& other) override {
            tag = other.tag();
            sawLog = other.GetComponent<TriggerLog>() != nullptr;
        }
        std::string tag;
        bool sawLog = false;
    };
    auto* tagOnExit = car.go->AddComponent<TagOnExit>();
    // Two steps give one enter and one stay, the stay that the last check counts.
    Steps(2);
    ASSERT_EQ(car.log->enter, 1);
    GetParam().kill(enemy);
    // Never from inside the kill.
    EXPECT_EQ(car.log->exit, 0);
    // After an immediate kill the next step sends the exit. A deferred one needs two frames: the
    // first ends with the destroy, and the step of the second sends the exit.
    Steps(GetParam().framesToExit);
    EXPECT_EQ(car.log->exit, 1);
    EXPECT_EQ(car.log->lines.back(), "exit enemy");
    EXPECT_EQ(tagOnExit->tag, "Enemy");
    EXPECT_TRUE(tagOnExit->sawLog);
    Steps(3);
    EXPECT_EQ(car.log->exit, 1);
    // Still the one stay from before the kill: the frame in which a deferred destroy is pending
    // adds none.
    EXPECT_EQ(car.log->stay, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, KilledSide,
    ::testing::Values(KillCase{"DeferredDestroy", [](Thing& v) { Destroy(v.go); }, 2},
                      KillCase{"DestroyImmediate", [](Thing& v) { DestroyImmediate(v.go); }, 1},
                      KillCase{"ColliderAloneDestroyed", [](Thing& v) { DestroyImmediate(v.collider); }, 1},
                      KillCase{"ColliderThenObjectDestroyed",
                               [](Thing& v) {
                                   // Two kills of one side must still make one exit, not one for
                                   // the collider and one for the object.
                                   DestroyImmediate(v.collider);
                                   DestroyImmediate(v.go);
                               },
                               1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerMessages, DestroyingTheOtherSidesBodyInAMessageLeavesItAStaticCollider) {
    struct BodyBreaker : Behaviour {
        // Sits on the enemy, so it removes the bullet's body while messages of that step are still
        // going out.
        void OnTriggerEnter2D(Collider2D& other) override { DestroyImmediate(other.attachedRigidbody()); }
    };
    Thing enemy = MakeThing("enemy", 0.f, 0.f, true, RigidbodyType2D::Kinematic);
    Thing bullet = MakeThing("bullet", 0.3f, 0.f, true, RigidbodyType2D::Dynamic);
    enemy.go->AddComponent<BodyBreaker>();
    Steps(3);
    EXPECT_EQ(bullet.go->GetComponent<Rigidbody2D>(), nullptr);
    // Still a static trigger touching a kinematic body: the contact goes on.
    EXPECT_EQ(enemy.log->enter, 1);
    EXPECT_EQ(enemy.log->stay, 2);
    // Both sums are 3, one message for each step.
    EXPECT_EQ(bullet.log->enter + bullet.log->stay, enemy.log->enter + enemy.log->stay);
}

TEST(TriggerMessages, DisablingTheColliderOrDeactivatingEndsTheContactWithOneExit) {
    Thing a = MakeThing("a", 0.f, 0.f, true, RigidbodyType2D::Kinematic);
    Thing b = MakeThing("b", 0.3f, 0.f, true, RigidbodyType2D::Kinematic);
    Step();
    b.collider->SetEnabled(false);
    Steps(2);
    // A disabled collider's own object is still active and hears the exit too.
    EXPECT_EQ(a.log->exit, 1);
    EXPECT_EQ(b.log->exit, 1);
    b.collider->SetEnabled(true);
    Step();
    EXPECT_EQ(a.log->enter, 2);
    b.go->SetActive(false);
    Steps(2);
    EXPECT_EQ(a.log->exit, 2);
    // An inactive object hears nothing, so b stays at the one exit it got while merely disabled.
    EXPECT_EQ(b.log->exit, 1);
    // Each contact ended before a second step could see it, so no stay stands between enter and
    // exit.
    EXPECT_EQ(a.log->lines, (std::vector<std::string>{"enter b", "exit b", "enter b", "exit b"}));
}

TEST(TriggerMessages, ReusedBeforeTheNextStepTheOldLifeExitsAndTheNewOneEnters) {
    Thing enemy = MakeThing("enemy", 0.f, 0.f, true, RigidbodyType2D::Kinematic);
    Thing bullet = MakeThing("bullet", 0.3f, 0.f, true, RigidbodyType2D::Dynamic);
    Step();
    // Back to a pool and out again within one frame, still overlapping.
    bullet.go->SetActive(false);
    bullet.go->SetActive(true);
    Step();
    EXPECT_EQ(enemy.log->lines, (std::vector<std::string>{"enter bullet", "exit bullet", "enter bullet"}));
    // The bullet's old life ended with SetActive(false), so its exit is not delivered and two
    // enters follow each other.
    EXPECT_EQ(bullet.log->lines, (std::vector<std::string>{"enter enemy", "enter enemy"}));
}

TEST(TriggerMessages, NoStepAndNoMessageWhileTheTimeScaleIsZero) {
    Thing a = MakeThing("a", 0.f, 0.f, true, RigidbodyType2D::Kinematic);
    Thing b = MakeThing("b", 5.f, 0.f, true, RigidbodyType2D::Dynamic);
    b.body->SetVelocity({-10.f, 0.f});
    Time::timeScale = 0.f;
    // At -10 units a second a running clock would carry b 10 units in 50 steps, right through a.
    Steps(50);
    EXPECT_FLOAT_EQ(b.go->transform().position().x, 5.f);
    // Even an overlap made by hand sends nothing until a step runs.
    b.go->transform().SetPosition({0.f, 0.f, 0.f});
    Steps(5);
    EXPECT_EQ(a.log->enter, 0);
    Time::timeScale = 1.f;
    Step();
    EXPECT_EQ(a.log->enter, 1);
}

TEST(TriggerMessages, StepFromInsideAMessageIsRefused) {
    struct Recursor : Behaviour {
        void OnTriggerEnter2D(Collider2D&) override {
            // Caught here so that the exception does not travel up through the engine's message
            // delivery.
            try {
                Physics2D::Simulate(0.02f);
            } catch (const std::logic_error&) {
                refused = true;
            }
        }
        bool refused = false;
    };
    Thing a = MakeThing("a", 0.f, 0.f, true, RigidbodyType2D::Kinematic);
    MakeThing("b", 0.1f, 0.f, true, RigidbodyType2D::Kinematic);
    auto* r = a.go->AddComponent<Recursor>();
    Step();
    EXPECT_TRUE(r->refused);
}

namespace {
// Registered during static initialisation, before the tests run, so that LoadScene can find it by
// name.
SceneRegistration emptyScene("TriggerTest.Empty", [](Scene&) {});
} // namespace

TEST(TriggerMessages, ASurvivorKeptAcrossALoadHearsTheUnloadedSideLeaveUnderItsName) {
    Thing car = MakeThing("car", 0.f, 0.f, true, RigidbodyType2D::Kinematic);
    DontDestroyOnLoad(*car.go);
    MakeThing("enemy", 0.3f, 0.f, true, RigidbodyType2D::Kinematic);
    Steps(2);
    ASSERT_EQ(car.log->enter, 1);
    SceneManager::LoadScene("TriggerTest.Empty");
    // The load itself sends no exit; as with a kill, it waits for a step.
    EXPECT_EQ(car.log->exit, 0);
    Steps(2);
    EXPECT_EQ(car.log->lines, (std::vector<std::string>{"enter enemy", "stay enemy", "exit enemy"}));
}
