/*
 * Covers coroutines hosted by behaviours and calls delayed by name. StartCoroutine runs a routine
 * at once up to its first unmet wait, and later steps resume it, so the tests start routines, step
 * frames of a sixtieth of a second and compare a log, a counter or the frame a wait ended in. The
 * cases settle which clock a wait follows, how often a condition is tested, what ends a routine,
 * and how several waiters share one wait object.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

// A wait condition may not own what it captures; the form that does is refused with its reason
// (tests/engine/core/compile).
TEST(Routine, WaitConditionsCaptureByReferencePointerOrThisOnly) {
    std::string text;
    auto shared = std::make_shared<int>(0);
    int* raw = shared.get();
    auto byReference = [&text] {
        return text.empty();
    };
    auto byPointer = [raw] {
        return *raw > 0;
    };
    auto owningString = [text] {
        return text.empty();
    };
    auto owningShared = [shared] {
        return *shared > 0;
    };
    // Judged on the closure's type at compile time. A captured string or shared_ptr gives the
    // closure a destructor with work to do; a reference or raw pointer does not.
    static_assert(WaitCondition<decltype(byReference)>);
    static_assert(WaitCondition<decltype(byPointer)>);
    static_assert(!WaitCondition<decltype(owningString)>);
    static_assert(!WaitCondition<decltype(owningShared)>);
    // With an empty text and a zero int the four lambdas give true, false, true and false.
    EXPECT_TRUE(byReference() && !byPointer() && owningString() && !owningShared());
}

namespace {

void Frame() {
    Runtime::Step(1.0 / 60.0);
}

class Host : public Behaviour {
public:
    std::vector<std::string> log;
    bool flag = false;
    Coroutine last;

    Routine Scaled() {
        co_await WaitForSeconds(0.5f);
        log.push_back("scaled");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.5f);
        log.push_back("realtime");
    }
    Routine Until() {
        log.push_back("until-start");
        co_await WaitUntil([this] { return flag; });
        // The frame number in the entry shows when the wait ended, not just that it did.
        log.push_back("until-done f" + std::to_string(Time::frameCount));
    }
    // Never returns by itself, so it ends only when it is stopped or its object is deactivated.
    // The first tick is logged inside StartCoroutine, before any frame.
    Routine Ticker() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine DeactivateSelf() {
        log.push_back("before");
        gameObject().SetActive(false);
        log.push_back("after"); // the current step still finishes
        co_await NextFrame{};
        log.push_back("never");
    }
    Routine Inner() {
        log.push_back("inner");
        co_await NextFrame{};
        log.push_back("inner-done");
    }
    Routine Outer() {
        log.push_back("outer");
        // Runs Inner up to its own wait in the same step, and continues once Inner has ended.
        co_await Inner();
        log.push_back("outer-done");
    }
};

Host& MakeHost() {
    return *GameObject::Create("host")->AddComponent<Host>();
}

int Count(const std::vector<std::string>& log, const std::string& what) {
    return static_cast<int>(std::count(log.begin(), log.end(), what));
}

} // namespace

TEST(Routine, ScaledWaitHoldsAtTimeScaleZeroWhileRealtimeRuns) {
    Host& h = MakeHost();
    Time::timeScale = 0.f;
    h.StartCoroutine(h.Scaled());
    h.StartCoroutine(h.Realtime());
    // Sixty frames are one real second, twice the realtime wait, while scaled time does not move
    // at all.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(h.log, (std::vector<std::string>{"realtime"}));
    Time::timeScale = 1.f;
    // Half a second takes 30 frames; the extra one absorbs rounding in the summed time.
    for (int i = 0; i < 31; ++i)
        Frame();
    EXPECT_EQ(h.log, (std::vector<std::string>{"realtime", "scaled"}));
}

TEST(Routine, WaitUntilIsTestedInTheFrameItStartsAndOnceAFrameAfter) {
    Host& h = MakeHost();
    h.flag = true;
    h.StartCoroutine(h.Until());
    // The condition already holds when the wait begins, so the routine finishes inside
    // StartCoroutine, with the frame count still at 0.
    EXPECT_EQ(h.log, (std::vector<std::string>{"until-start", "until-done f0"}));

    h.log.clear();
    h.flag = false;
    h.StartCoroutine(h.Until());
    Frame();
    Frame();
    // Set after two frames in which the test failed, so the wait ends in the third, as "f3"
    // records.
    h.flag = true;
    Frame();
    EXPECT_EQ(h.log, (std::vector<std::string>{"until-start", "until-done f3"}));
}

TEST(Routine, WaitUntilStartedDuringUpdateIsTestedOnceInThatFrame) {
    struct Starter : Behaviour {
        int tests = 0;
        bool started = false;
        Routine Wait() {
            co_await WaitUntil([this] { return ++tests > 2; });
        }
        void Update() override {
            // Begins the wait from within the Update pass, ahead of the same frame's routine pass,
            // which must not test it a second time.
            if (!started)
                StartCoroutine(Wait());
            started = true;
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Starter>();
    Frame();
    EXPECT_EQ(s->tests, 1) << "tested when the wait began, not again after the frame's updates";
    Frame();
    EXPECT_EQ(s->tests, 2);
}

TEST(Routine, EndsWhenItsObjectIsDeactivatedButNotWhenTheBehaviourIsDisabled) {
    Host& h = MakeHost();
    h.StartCoroutine(h.Ticker());
    h.SetEnabled(false);
    Frame();
    // One tick from the start and one from the frame, which the disabled behaviour did not
    // prevent.
    EXPECT_EQ(Count(h.log, "tick"), 2);
    h.gameObject().SetActive(false);
    Frame();
    // Activating the object again does not bring the ended routine back, so the count stays at 2.
    h.gameObject().SetActive(true);
    Frame();
    EXPECT_EQ(Count(h.log, "tick"), 2);
}

TEST(Routine, StopCoroutineByHandleStopsOnlyThatOne) {
    Host& h = MakeHost();
    Coroutine a = h.StartCoroutine(h.Ticker());
    Coroutine b = h.StartCoroutine(h.Ticker());
    EXPECT_TRUE(a.IsRunning());
    h.StopCoroutine(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    Frame();
    // Two ticks from the two starts and one from b in the frame; a had been stopped by then.
    EXPECT_EQ(Count(h.log, "tick"), 3);
}

TEST(Routine, DeactivatingItsOwnHostFinishesTheCurrentStep) {
    Host& h = MakeHost();
    h.StartCoroutine(h.DeactivateSelf());
    // Gives the routine a chance to resume, which would log "never" if deactivation had not ended
    // it.
    Frame();
    EXPECT_EQ(h.log, (std::vector<std::string>{"before", "after"}));
}

TEST(Routine, AwaitingARoutineResumesTheCallerWhenItEnds) {
    Host& h = MakeHost();
    h.StartCoroutine(h.Outer());
    EXPECT_EQ(h.log, (std::vector<std::string>{"outer", "inner"}));
    Frame();
    // A single frame is enough for both: Outer goes on in the step in which Inner ends, without
    // waiting for another frame.
    EXPECT_EQ(h.log, (std::vector<std::string>{"outer", "inner", "inner-done", "outer-done"}));
}

TEST(Routine, SharedRealtimeWaitEndsForEveryWaiterTogether) {
    struct Shared : Behaviour {
        // One wait object for all routines of this behaviour. As a member it outlives the
        // routines' steps and keeps the time they have in common.
        WaitForSecondsRealtime wait{0.5f};
        std::vector<int64_t> ended;
        Routine Wait(int delayFrames) {
            for (int i = 0; i < delayFrames; ++i)
                co_await NextFrame{};
            co_await wait;
            ended.push_back(Time::frameCount);
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Shared>();
    s->StartCoroutine(s->Wait(0));
    // Joins ten frames after the first. With a count of its own it would end ten frames later, but
    // both must end in the same frame.
    s->StartCoroutine(s->Wait(10));
    for (int i = 0; i < 40; ++i)
        Frame();
    ASSERT_EQ(s->ended.size(), 2u);
    EXPECT_EQ(s->ended[0], s->ended[1]);
}

TEST(Routine, SharedRealtimeWaitLeftByItsLastWaiterCountsAfreshForTheNext) {
    struct Shared : Behaviour {
        WaitForSecondsRealtime wait{0.5f};
        std::vector<int64_t> ended;
        Routine Wait() {
            co_await wait;
            ended.push_back(Time::frameCount);
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Shared>();
    Coroutine first = s->StartCoroutine(s->Wait());
    for (int i = 0; i < 20; ++i)
        Frame();
    // Leaves the wait with no waiter after 20 of its 30 frames. If the old count were kept, the
    // next waiter would be through after about 10 frames.
    s->StopCoroutine(first);
    int64_t started = Time::frameCount;
    s->StartCoroutine(s->Wait());
    for (int i = 0; i < 60; ++i)
        Frame();
    // Half a second at 60 frames a second, counted from the second start.
    ASSERT_EQ(s->ended.size(), 1u);
    EXPECT_EQ(s->ended[0], started + 30);
}

TEST(Routine, SharedRealtimeWaitJoinedInTheFrameItEndsCountsAfreshForTheLateWaiter) {
    struct Shared : Behaviour {
        WaitForSecondsRealtime wait{0.5f};
        std::vector<int64_t> ended;
        Routine Wait() {
            co_await wait;
            ended.push_back(Time::frameCount);
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Shared>();
    s->StartCoroutine(s->Wait());
    // Stops one frame short of the 30 that the first waiter needs, so its wait ends in the next
    // frame.
    for (int i = 0; i < 29; ++i)
        Frame();
    // Joins during the frame whose routine pass ends the wait for the first waiter.
    struct Joiner : Behaviour {
        Shared* shared = nullptr;
        void Update() override {
            // Emptying shared makes the join happen once, while target keeps the pointer through
            // which Wait is called. Update runs before the routine pass, so the join comes just
            // ahead of the end of the first wait.
            if (shared)
                std::exchange(shared, nullptr)->StartCoroutine(target->Wait());
        }
        Shared* target = nullptr;
    };
    auto* j = GameObject::Create("j")->AddComponent<Joiner>();
    j->shared = j->target = s;
    // Leaves ample room for the late waiter's own 30 frames.
    for (int i = 0; i < 80; ++i)
        Frame();
    ASSERT_EQ(s->ended.size(), 2u);
    EXPECT_GT(s->ended[1], s->ended[0]);
}

namespace {
// Kept outside the component so that it can still be read after the Caller has been destroyed.
int gPings = 0;
struct Caller : Behaviour {
    int calls = 0;
    // Invoke takes a string, so the method has to be registered under that name first.
    void Awake() override { RegisterInvokable("Ping", &Caller::Ping); }
    void Ping() {
        ++calls;
        ++gPings;
    }
};
} // namespace

TEST(Invoke, FiresOnScaledTimeAndCanBeCancelled) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    c->Invoke("Ping", 0.1f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    Time::timeScale = 0.f;
    // Half a second of real time passes here, five times the delay, but no scaled time, so the
    // call stays pending.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(c->calls, 0);
    Time::timeScale = 1.f;
    // The delay of 0.1 s is about 6 frames at normal scale, so 8 are enough for the call and do
    // not repeat it.
    for (int i = 0; i < 8; ++i)
        Frame();
    EXPECT_EQ(c->calls, 1);
    c->Invoke("Ping", 0.1f);
    c->CancelInvoke("Ping");
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(c->calls, 1);
    EXPECT_FALSE(c->IsInvoking("Ping"));
}

TEST(Invoke, OutlivesDeactivationButNotDestruction) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    c->Invoke("Ping", 0.f);
    c->gameObject().SetActive(false); // a popup hidden right after it asked for the call
    Frame();
    EXPECT_EQ(c->calls, 1);

    c->gameObject().SetActive(true);
    c->Invoke("Ping", 0.1f);
    // Taken before the destruction, because c itself may not be used afterwards to find out
    // whether the object is still there.
    Ref<Caller> ref(c);
    Destroy(&c->gameObject());
    // Ten frames reach past the 6 or so after which the call would have been due.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(gPings, 1) << "destroying the behaviour cancels its calls";
}
