/*
 * Exercises the tween core: timing, loops, delays, time scale, killing, jumps, rotations and
 * sequences. Most tests drive a plain float through Value, whose tween reads and writes it by
 * lambdas; the others move transforms. Nothing advances until Frames steps the runtime, so each
 * expectation follows from counting steps of 0.1 s from the frame after the tween was made.
 * Running tweens are process-wide state, as is the time scale, so the Tweening fixture clears both
 * after each test and the counts of active tweens start from zero.
 */
#include "engine/tween/Tween.h"
#include "engine/core/Despawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Seconds per frame: a tween of 1 s takes ten frames, and the frame counts below depend on this
// value.
constexpr double kStep = 0.1;

void Frames(int n) {
    for (int i = 0; i < n; ++i)
        Runtime::Step(kStep);
}

// A plain float driven through the generic form.
struct Value {
    // The lambdas in To hold this, so a Value must stay in place and outlive every step of its
    // tween; a copy would not be the one written to.
    float v = 0.f;
    Tween To(float end, float duration) {
        return Tween::To([this] { return v; }, [this](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

// Tweens outlive a test in the same process: end them with it.
class Tweening : public ::testing::Test {
protected:
    // Runs even when a failed ASSERT leaves the test early. The test's locals are gone by now, so
    // the tweens are killed without being completed or stepped again.
    void TearDown() override {
        Tween::KillAll();
        Time::timeScale = 1.f;
    }
};

} // namespace

TEST_F(Tweening, StartsCountingTheFrameAfterItIsMadeAndEndsOnItsValue) {
    Value x;
    int completed = 0;
    // A linear run from 0 to 10 in ten frames: 1 after the first, 5 after the fifth. The eleventh
    // frame and the three after it must neither move the value nor complete the tween again.
    x.To(10.f, 1.f).OnComplete([&] { ++completed; });
    Runtime::Step(kStep); // made before this frame: counts from here
    EXPECT_NEAR(x.v, 1.f, 1e-4f);
    Frames(4);
    EXPECT_NEAR(x.v, 5.f, 1e-4f);
    Frames(6);
    EXPECT_EQ(x.v, 10.f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, FloatHandsItsOwnValueToTheCallback) {
    std::vector<float> seen;
    Tween::Float(2.f, 4.f, 0.2f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(3);
    // A run of 0.2 s makes two calls, with 3 halfway and 4 at the end. The start value 2 is not
    // reported, and the third frame adds nothing.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 3.f, 1e-4f);
    EXPECT_EQ(seen[1], 4.f);
}

TEST_F(Tweening, MadeDuringAFrameWaitsForTheNext) {
    Runtime::Step(kStep);
    Value x;
    x.To(1.f, 1.f);
    // Making the tween does not step it; the value holds until a frame runs.
    EXPECT_EQ(x.v, 0.f);
    // Runtime hooks ran for this frame already; the next frame is the first step.
    Runtime::Step(kStep);
    EXPECT_NEAR(x.v, 0.1f, 1e-4f);
}

TEST_F(Tweening, WithoutAutoKillAFinishedTweenStaysQuietUntilKilled) {
    Value x;
    int updates = 0, kills = 0;
    Tween t = x.To(1.f, 0.2f).SetAutoKill(false).OnUpdate([&] { ++updates; }).OnKill([&] { ++kills; });
    Frames(6);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    EXPECT_FALSE(t.IsPlaying());
    // Two steps cover the 0.2 s, the finishing one included; the four idle frames after that raise
    // no update although the tween is still active.
    EXPECT_EQ(updates, 2);
    // A completed tween that was kept can still be killed: OnKill fires once and the end value
    // stays.
    t.Kill();
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(x.v, 1.f);
}

TEST_F(Tweening, LoopsRestartYoyoAndForEver) {
    struct Case {
        const char* what;
        int loops;
        LoopType type;
        int frames;
        float expected;
        bool active;
    };
    // With ten frames a loop, frame 13 of a yoyo is 0.3 into the way back, so 10 - 3 = 7. Frame
    // 113 has eleven loops behind it, which makes the twelfth a backward one and gives 7 again. An
    // odd number of yoyo loops ends on the end value, an even number on the start.
    const Case cases[] = {
        {"restart, in the second loop", 2, LoopType::Restart, 15, 5.f, true},
        {"restart, finished", 2, LoopType::Restart, 20, 10.f, false},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 13, 7.f, true},
        {"yoyo, back at the start", 2, LoopType::Yoyo, 20, 0.f, false},
        {"yoyo, three loops end forward", 3, LoopType::Yoyo, 30, 10.f, false},
        {"for ever", -1, LoopType::Restart, 103, 3.f, true},
        {"for ever, yoyo", -1, LoopType::Yoyo, 113, 7.f, true},
    };
    for (const auto& c : cases) {
        // The Value of the previous case is out of scope, and an endless tween would still write
        // to it on the next frame, so the kill has to come before the first step of this case.
        Tween::KillAll();
        Value x;
        Tween t = x.To(10.f, 1.f).SetLoops(c.loops, c.type);
        Frames(c.frames);
        EXPECT_NEAR(x.v, c.expected, 1e-3f) << c.what;
        EXPECT_EQ(t.IsActive(), c.active) << c.what;
    }
}

TEST_F(Tweening, CompleteFiresOncePerTweenNotPerLoop) {
    Value x;
    int completed = 0, updates = 0;
    x.To(1.f, 0.5f).SetLoops(3).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
    Frames(20);
    EXPECT_EQ(completed, 1);
    // Three loops of five frames make 15 updates; the last five of the 20 frames find the tween
    // gone.
    EXPECT_EQ(updates, 15);
}

TEST_F(Tweening, ScaledHoldsAtTimeScaleZeroWhileUnscaledRuns) {
    Value scaled, unscaled;
    scaled.To(1.f, 1.f);
    // Passing true puts the tween on unscaled time. It advances in all nine frames and reaches
    // 0.9, while the scaled one gets 0.2, then nothing at scale 0, then two half steps of 0.05,
    // 0.3 in all.
    unscaled.To(1.f, 1.f).SetUpdate(true);
    Frames(2);
    Time::timeScale = 0.f;
    Frames(5);
    EXPECT_NEAR(scaled.v, 0.2f, 1e-4f);
    EXPECT_NEAR(unscaled.v, 0.7f, 1e-4f);
    Time::timeScale = 0.5f;
    Frames(2);
    EXPECT_NEAR(scaled.v, 0.3f, 1e-4f);
    EXPECT_NEAR(unscaled.v, 0.9f, 1e-4f);
}

TEST_F(Tweening, DelayWaitsAndTakesTheStartValueWhenItEnds) {
    Value x;
    x.To(10.f, 1.f).SetDelay(0.5f);
    Frames(3);
    EXPECT_EQ(x.v, 0.f);
    x.v = 5.f; // changed during the delay: the tween starts from here
    Frames(2);
    // The delay is just over after five frames and no progress has been made. The start value is
    // read here, not when the tween was made, so half the duration later the value is 5 + (10 - 5)
    // * 0.5 = 7.5.
    EXPECT_NEAR(x.v, 5.f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(x.v, 7.5f, 1e-3f);
    Frames(5);
    EXPECT_EQ(x.v, 10.f);
}

TEST_F(Tweening, KillByTargetStopsOnlyThatTargetsTweens) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int aCompleted = 0;
    Tween::LocalMove(a->transform(), {10.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).OnComplete([&] {
        ++aCompleted;
    });
    Tween::Scale(a->transform(), 3.f, 1.f);
    Tween::LocalMove(b->transform(), {10.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Frames(3);
    EXPECT_TRUE(Tween::IsTweening(a->transform()));
    // The move and the scale share this transform as target, so both are counted. A plain kill
    // leaves the position where it is and fires no OnComplete, and b's tween runs on to its end.
    EXPECT_EQ(Tween::KillTarget(a->transform()), 2);
    EXPECT_FALSE(Tween::IsTweening(a->transform()));
    Vector3 held = a->transform().localPosition();
    Frames(10);
    EXPECT_EQ(a->transform().localPosition(), held);
    EXPECT_EQ(aCompleted, 0);
    EXPECT_EQ(b->transform().localPosition().x, 10.f);

    // Kill with complete: jumps to the end first.
    Tween::LocalMove(a->transform(), {-4.f, 2.f, 0.f}, 5.f).OnComplete([&] { ++aCompleted; });
    Frames(1);
    // One frame into 5 s the position is still far from the end, so landing on it exactly comes
    // from the kill with complete, which fires OnComplete too.
    EXPECT_EQ(Tween::KillTarget(a->transform(), true), 1);
    EXPECT_EQ(a->transform().localPosition(), (Vector3{-4.f, 2.f, 0.f}));
    EXPECT_EQ(aCompleted, 1);
}

TEST_F(Tweening, BoundTweenNeverTouchesADestroyedOrDespawnedObject) {
    auto* gone = GameObject::Create("gone");
    auto* pooled = GameObject::Create("pooled");
    auto* child = GameObject::Create("child", &pooled->transform());
    int updates = 0, kills = 0;
    Tween::LocalMove(gone->transform(), {1.f, 0.f, 0.f}, 1.f).OnUpdate([&] { ++updates; });
    Tween::Scale(child->transform(), 2.f, 1.f).OnKill([&] { ++kills; });
    Tween t = Tween::LocalMove(pooled->transform(), {5.f, 0.f, 0.f}, 1.f);
    Frames(2);
    EXPECT_EQ(updates, 2);

    Destroy(gone); // still alive, and tweened, until the end of the next frame's updates
    pooled->SetActive(false);
    // Only the parent is announced, yet the tween bound to its child ends as well: despawning
    // covers the whole hierarchy below the object, and OnKill still fires.
    Despawn::Notify(*pooled);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    Vector3 scale = child->transform().localScale();
    Frames(10);
    // Two updates before Destroy and one in the frame after it, at whose end the object goes.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(child->transform().localScale(), scale);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweening, JumpArcsAndLandsExactlyOnItsEnd) {
    auto* go = GameObject::Create("jumper");
    go->transform().SetPosition({0.1f, 0.3f, 0.f});
    const Vector3 end{3.3f, 1.7f, 0.7f};
    Tween::Jump(go->transform(), end, 2.f, 2, 1.f).SetEase(Ease::Linear);
    Frames(2);
    // A quarter into the first of two jumps: at the top of the arc.
    float line = 0.3f + (1.7f - 0.3f) * 0.2f;
    // Each of the two jumps takes half the duration, so 0.2 of the whole is 0.4 of the first. The
    // arc adds 2 * 4 * 0.4 * 0.6 = 1.92 to the line's 0.58, which gives 2.5.
    EXPECT_NEAR(go->transform().position().y, line + 2.f * 4.f * 0.4f * 0.6f, 1e-3f);
    Frames(3);
    // Between the two jumps it touches the straight line.
    EXPECT_NEAR(go->transform().position().y, 0.3f + 1.4f * 0.5f, 1e-3f);
    Frames(5);
    Vector3 p = go->transform().position();
    // Exact comparison on purpose: the last step has to yield the end itself, as start plus
    // difference may miss 3.3 or 1.7 by a rounding error.
    EXPECT_EQ(p.x, end.x);
    EXPECT_EQ(p.y, end.y);
    EXPECT_EQ(p.z, end.z);
}

TEST_F(Tweening, LocalJumpWithEasingStillEndsOnItsValue) {
    auto* parent = GameObject::Create("car");
    parent->transform().SetPosition({7.f, 1.f, 0.f});
    auto* shot = GameObject::Create("shot", &parent->transform());
    shot->transform().SetLocalPosition({-5.f, 3.f, 0.f});
    // OutBack runs past the end and comes back, and the parent stands away from the origin, so
    // landing on local zero needs both the exact final value and the parent's space.
    Tween::LocalJump(shot->transform(), Vector3::zero(), 10.f, 1, 1.5f).SetEase(Ease::OutBack);
    Frames(16);
    EXPECT_EQ(shot->transform().localPosition().x, 0.f);
    EXPECT_EQ(shot->transform().localPosition().y, 0.f);
}

TEST_F(Tweening, RotateModes) {
    struct Case {
        const char* what;
        float fromZ;
        float toZ;
        RotateMode mode;
        float halfwayZ; // in [0, 360)
        float endZ;
    };
    // Shortest goes from 350 to 10 through 0, an arc of 20 degrees with its middle at 0. Fast
    // reaches 270 by turning back 90, so halfway it is at -45, which reads as 315. FastBeyond360
    // keeps the full angle: 720 is at 360, read as 0, halfway.
    const Case cases[] = {
        {"beyond 360: a full turn", 0.f, 360.f, RotateMode::FastBeyond360, 180.f, 0.f},
        {"beyond 360: two turns", 0.f, 720.f, RotateMode::FastBeyond360, 0.f, 0.f},
        {"shortest across zero", 350.f, 10.f, RotateMode::Shortest, 0.f, 10.f},
        {"fast takes the short arc", 0.f, 270.f, RotateMode::Fast, 315.f, 270.f},
    };
    for (const auto& c : cases) {
        auto* go = GameObject::Create(c.what);
        go->transform().SetLocalEulerAngles({0.f, 0.f, c.fromZ});
        Tween::LocalRotate(go->transform(), {0.f, 0.f, c.toZ}, 1.f, c.mode).SetEase(Ease::Linear);
        Frames(5);
        float z = go->transform().localEulerAngles().z;
        // Adding 360 before the remainder brings a negative angle such as -45 into the range the
        // table uses.
        EXPECT_NEAR(std::fmod(z + 360.f, 360.f), c.halfwayZ, 0.05f) << c.what;
        Frames(5);
        EXPECT_NEAR(std::fmod(go->transform().localEulerAngles().z + 360.f, 360.f), c.endZ, 0.05f) << c.what;
    }
}

TEST_F(Tweening, BeyondThreeSixtyPassesEveryQuarter) {
    auto* halo = GameObject::Create("halo");
    std::vector<float> seen;
    Tween::LocalRotate(halo->transform(), {0.f, 0.f, 360.f}, 2.f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(halo->transform().localEulerAngles().z); });
    Frames(20);
    ASSERT_EQ(seen.size(), 20u);
    // Twenty frames turn 18 degrees each and entry i holds the angle after i + 1 frames, so entry
    // 4 is 5 * 18 = 90. End points alone would not show a turn, since 0 and 360 are the same pose.
    EXPECT_NEAR(seen[4], 90.f, 0.05f);
    EXPECT_NEAR(seen[9], 180.f, 0.05f);
    EXPECT_NEAR(seen[14], 270.f, 0.05f);
}

TEST_F(Tweening, CallbacksMayKillTweensDuringTheUpdate) {
    Value a, b, c;
    Tween tb = b.To(1.f, 1.f);
    Tween ta = a.To(1.f, 0.2f).OnComplete([&] {
        tb.Kill();
        c.To(5.f, 0.5f); // made mid-update: starts next frame
    });
    Tween self;
    // The callback holds self by reference and first runs in a later frame, when the handle has
    // been assigned. Killing the tween there ends it after one step, which leaves c free for the
    // tween made in ta's completion.
    self = c.To(1.f, 1.f).OnUpdate([&] { self.Kill(); });
    Frames(2);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    float bHeld = b.v;
    // The tween made in the second frame needs five frames, so six are enough to bring c to 5,
    // while b must hold the value it had when killed.
    Frames(6);
    EXPECT_EQ(b.v, bHeld);
    EXPECT_EQ(c.v, 5.f);
}

TEST_F(Tweening, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
    Value a, b, c;
    std::vector<std::string> log;
    Sequence s = Sequence::Create();
    // Append starts at the current end and Join at the start of the last appended tween: a runs
    // from 0 to 1 s and b from 0 to 0.5 s. The interval moves the end to 1.5 s, where the callback
    // sits and c begins, to finish at 2.5 s. Insert takes an absolute time, so its tween runs from
    // 0.2 to 0.3 s and leaves the length alone.
    s.Append(a.To(1.f, 1.f).OnComplete([&] { log.push_back("a"); }))
        .Join(b.To(2.f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(c.To(3.f, 1.f))
        .Insert(0.2f, Tween::To([] { return 0.f; }, [&](float) {}, 1.f, 0.1f).OnComplete([&] {
            log.push_back("inserted");
        }));
    s.OnComplete([&] { log.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    // The sequence drives its children, so they no longer count as tweens of their own.
    EXPECT_EQ(Tween::ActiveCount(), 1);

    Frames(5);
    EXPECT_NEAR(a.v, 0.5f, 1e-4f);
    EXPECT_EQ(b.v, 2.f);
    EXPECT_EQ(c.v, 0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"inserted"}));
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "a", "callback"}));
    EXPECT_NEAR(c.v, 0.0f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(c.v, 1.5f, 1e-3f);
    Frames(5);
    EXPECT_EQ(c.v, 3.f);
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "a", "callback", "sequence"}));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweening, SequenceRestartLoopsReplayChildrenAndCallbacks) {
    Value a;
    int calls = 0;
    Sequence s = Sequence::Create();
    s.Append(a.To(1.f, 0.5f)).AppendCallback([&] { ++calls; });
    s.SetLoops(3);
    Frames(7); // 0.7 s: second loop, 0.2 s in
    // A loop lasts 0.5 s, so a is 0.2 / 0.5 = 0.4 of the way through its second run, and the
    // callback at the loop's end has run once.
    EXPECT_NEAR(a.v, 0.4f, 1e-3f);
    EXPECT_EQ(calls, 1);
    Frames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(a.v, 1.f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Tweening, SequenceKilledWithItsTargetAndCompleteJumpsToTheEnd) {
    auto* go = GameObject::Create("popup");
    Value a;
    int calls = 0;
    Sequence s = Sequence::Create();
    // The target is set on the sequence; a's own tween drives a bare float with no object behind
    // it. Destroying the popup therefore has to stop the sequence for a to stay at 0.2.
    s.Append(a.To(1.f, 1.f)).AppendCallback([&] { ++calls; }).SetTarget(go->transform());
    Sequence other = Sequence::Create();
    Value b;
    other.Append(b.To(4.f, 2.f)).AppendCallback([&] { ++calls; });
    Frames(2);
    // Completing runs what is left of the sequence, its callback included, and not just the value.
    other.Complete();
    EXPECT_EQ(b.v, 4.f);
    EXPECT_EQ(calls, 1);
    DestroyImmediate(go);
    Frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(a.v, 0.2f, 1e-4f);
    EXPECT_FALSE(s.IsActive());
}
