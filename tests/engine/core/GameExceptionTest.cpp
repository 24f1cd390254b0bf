/*
 * Checks that an exception leaving game code is logged as an error naming where it came from, and
 * that the frame carries on. Each case arms a Thrower through the static throwIn, sets up whatever
 * makes the named hook run, and then three frames are stepped while a Witness counts its
 * LateUpdates. The log is searched afterwards for the expected text. Awake has a test of its own,
 * since it runs inside AddComponent and the point there is that OnEnable still follows.
 */
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/sdk/CallbackQueue.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace engine;

namespace {

// Throws from the hook it is told to, once; counts the frames it saw through to their end.
class Thrower : public Behaviour, public IPointerClickHandler {
public:
    void Awake() override {
        // Registered ahead of the possible throw, so that the name is known to Invoke even if
        // Awake is the hook that throws.
        RegisterInvokable("Fire", &Thrower::Fire);
        Maybe("Awake");
    }
    void Start() override { Maybe("Start"); }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override { Maybe("Update"); }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnTriggerEnter2D(Collider2D&) override { Maybe("OnTriggerEnter2D"); }
    void OnPointerClick(PointerEventData&) override { Maybe("OnPointerClick"); }
    void Fire() { Maybe("Fire"); }
    void Listen(bool) { Maybe("listener"); }
    void Click() { Maybe("OnClick"); }
    // The condition throws from its second test on, which the routine pass makes.
    Routine Waiting() {
        // Lives in the coroutine's frame, which lasts as long as the wait does, so the lambda may
        // hold it by reference. The first test comes from StartCoroutine and returns false; the
        // second throws.
        int tests = 0;
        co_await WaitUntil([this, &tests] {
            if (++tests > 1)
                Maybe("WaitUntil");
            return false;
        });
    }

    // Throws if the given name is the armed one. It disarms before throwing, because nothing after
    // the throw would run; otherwise a hook such as Update would throw again in each later frame.
    void Maybe(const std::string& hook) {
        if (hook == throwIn) {
            throwIn.clear();
            throw std::runtime_error("boom in " + hook);
        }
    }
    // Static so that it can be set before the component exists: Awake already runs inside
    // AddComponent. All Throwers share it.
    static inline std::string throwIn;
};

// Stands after the thrower: the frame goes on to it.
class Witness : public Behaviour {
public:
    void LateUpdate() override { ++lateUpdates; }
    int lateUpdates = 0;
};

struct ThrowCase {
    // Serves three purposes: the name armed in throwIn, the printed parameter and the suffix of
    // the test's name. It must therefore be unique among the cases and hold only characters that
    // GoogleTest accepts in a name.
    const char* hook;
    // Sets the thrower off; the frames that follow must log the exception.
    std::function<void(GameObject& go, Thrower& t)> arm;
    // Text to look for in the log. Several cases give only its front part, up to the object's
    // name, and leave out the exception's message.
    const char* logged;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.hook;
}

class GameException : public ::testing::TestWithParam<ThrowCase> {
protected:
    // Tween callbacks here hold a reference to the case's Thrower, so none may be left to run in a
    // later test.
    void TearDown() override { Tween::KillAll(); }
};

sdk::CallbackQueue gQueue;

} // namespace

TEST_P(GameException, IsLoggedWithTheObjectAndTheMessageAndTheFrameGoesOn) {
    const ThrowCase& c = GetParam();
    Debug::SetEcho(false);
    Thrower::throwIn = c.hook;
    auto* go = GameObject::Create("Gunner");
    auto* thrower = go->AddComponent<Thrower>();
    auto* witness = GameObject::Create("witness")->AddComponent<Witness>();
    // Several cases throw right here and not in a step, such as the clicks, the focus change and
    // the delivered callback. The exception must be caught inside the engine call, or it would
    // escape the test body.
    c.arm(*go, *thrower);
    // Stepping by exactly the fixed interval lets fixed updates and physics keep pace with the
    // frames, which the FixedUpdate and trigger cases depend on.
    for (int i = 0; i < 3; ++i)
        Runtime::Step(Time::fixedDeltaTime);
    EXPECT_TRUE(Debug::Contains(c.logged, LogType::Error)) << c.logged;
    // One count for each step: a frame cut short by the exception would leave this at 2.
    EXPECT_EQ(witness->lateUpdates, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Hooks, GameException,
    ::testing::Values(
        ThrowCase{"Start", [](GameObject&, Thrower&) {}, "Exception in Start of 'Gunner': boom in Start"},
        ThrowCase{"FixedUpdate", [](GameObject&, Thrower&) {}, "Exception in FixedUpdate of 'Gunner'"},
        ThrowCase{"Update", [](GameObject&, Thrower&) {}, "Exception in Update of 'Gunner': boom in Update"},
        ThrowCase{"LateUpdate", [](GameObject&, Thrower&) {}, "Exception in LateUpdate of 'Gunner'"},
        ThrowCase{"OnTriggerEnter2D",
                  [](GameObject& go, Thrower&) {
                      // Neither object is moved after it is created, so the two circles overlap
                      // and the trigger is entered without any motion.
                      go.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
                      go.AddComponent<CircleCollider2D>()->SetIsTrigger(true);
                      GameObject::Create("enemy")->AddComponent<CircleCollider2D>();
                  },
                  "Exception in OnTriggerEnter2D of 'Gunner'"},
        ThrowCase{"Fire", [](GameObject&, Thrower& t) { t.Invoke("Fire", 0.f); },
                  "Exception in Fire of 'Gunner'"},
        ThrowCase{"listener",
                  [](GameObject&, Thrower& t) {
                      // An event listener is reported under the event's name, so this expected
                      // text has no 'Gunner' in it.
                      Application::focusChanged.AddListener(&t, &Thrower::Listen);
                      Runtime::NotifyFocus(false);
                  },
                  "Exception in Application.focusChanged: boom in listener"},
        ThrowCase{"OnClick",
                  [](GameObject& go, Thrower& t) {
                      // The exception starts in the button's onClick listener but leaves through
                      // the button's OnPointerClick. The log therefore names OnPointerClick as the
                      // hook while the message still says OnClick. The Thrower also handles the
                      // click, but its own hook is not the armed one.
                      auto* button = go.AddComponent<Button>();
                      button->onClick.AddListener(&t, &Thrower::Click);
                      PointerEventData data;
                      ExecuteEvents::Execute<IPointerClickHandler>(&go,
                                                                   [&](auto& h) { h.OnPointerClick(data); });
                  },
                  "Exception in OnPointerClick of 'Gunner': boom in OnClick"},
        ThrowCase{"OnPointerClick",
                  [](GameObject& go, Thrower&) {
                      PointerEventData data;
                      ExecuteEvents::Execute<IPointerClickHandler>(&go,
                                                                   [&](auto& h) { h.OnPointerClick(data); });
                  },
                  "Exception in OnPointerClick of 'Gunner'"},
        ThrowCase{"tween",
                  [](GameObject& go, Thrower& t) {
                      // The duration is short enough for the tween to complete within the three
                      // steps.
                      Tween::LocalMove(go.transform(), {1.f, 0.f, 0.f}, 0.01f).OnComplete([&t] {
                          t.Maybe("tween");
                      });
                  },
                  "Exception in OnComplete of 'Gunner'"},
        ThrowCase{"sequence",
                  [](GameObject& go, Thrower& t) {
                      Sequence s = Sequence::Create();
                      // The callback is a bare lambda, so the target is what links the log line to
                      // 'Gunner'.
                      s.SetTarget(go.transform());
                      s.AppendCallback([&t] { t.Maybe("sequence"); });
                  },
                  "Exception in AppendCallback of 'Gunner'"},
        ThrowCase{"WaitUntil", [](GameObject&, Thrower& t) { t.StartCoroutine(t.Waiting()); },
                  "Exception in WaitUntil of 'Gunner': boom in WaitUntil"},
        ThrowCase{"service",
                  [](GameObject&, Thrower& t) {
                      // Posted as due now and delivered at once, so the throw happens before the
                      // first step. No object takes part, and the log has just the callback's
                      // name.
                      gQueue.Post(sdk::Due::Now(), "OnAdLoaded", [&t] { t.Maybe("service"); });
                      gQueue.Deliver();
                  },
                  "Exception in OnAdLoaded: boom in service"}),
    [](const auto& info) { return std::string(info.param.hook); });

TEST(GameExceptionInAwake, IsLoggedAndTheObjectStillEnables) {
    Debug::SetEcho(false);
    Thrower::throwIn = "Awake";
    struct Enabled : Thrower {
        void OnEnable() override { enabled = true; }
        bool enabled = false;
    };
    auto* t = GameObject::Create("Gunner")->AddComponent<Enabled>();
    EXPECT_TRUE(Debug::Contains("Exception in Awake of 'Gunner': boom in Awake", LogType::Error));
    // The pointer came back from AddComponent and OnEnable ran, so the failed Awake did not stop
    // the object from being set up.
    EXPECT_TRUE(t->enabled);
}
