/*
 * Drives animation tracks frame by frame and checks which clip is current, how the bones are
 * posed, and which events, completions and ends are reported in what order. The Figure helper
 * listens to the state and writes each report into a text log, and Frames advances the engine so
 * that the log fills. A test usually empties the log with Take just before the part it measures.
 * Handlers that replace, clear or destroy what is being played, time scales, blending and bone
 * followers are exercised too.
 */
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::skeletal;

namespace {

constexpr double kStep = 0.1;

void Frames(int n, double step = kStep) {
    for (int i = 0; i < n; ++i)
        Runtime::Step(step);
}

// A figure of the test data whose animation state notes what it says, as "name@trackTime".
class Figure {
public:
    Figure() {
        go = GameObject::Create("figure");
        // Kept besides the raw pointer because some tests destroy the figure themselves. The Ref
        // then reads as null, whereas go would still hold the old address.
        alive.Reset(go);
        anim = go->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(anim->SetSkeletonData("TestFigure"));
        state().event.AddListener([this](TrackEntry& e, const AnimationEvent& ev) {
            // The time logged is the key's time within its clip, not the time on the track, so a
            // looping clip logs the same value again in each round.
            log.push_back(ev.name + "@" + Round(e.animation().name, ev.time));
            // Runs after the entry is logged, so whatever the handler causes, such as an end,
            // appears behind the event that triggered it.
            if (onEvent)
                onEvent(e, ev);
        });
        state().complete.AddListener(
            [this](TrackEntry& e) { log.push_back("complete " + e.animation().name); });
        state().end.AddListener([this](TrackEntry& e) { log.push_back("end " + e.animation().name); });
    }
    ~Figure() {
        // Its listeners point at this helper: the figure goes with it.
        if (GameObject* g = alive.get())
            DestroyImmediate(g);
    }
    AnimationState& state() { return anim->animationState(); }
    Bone& bone(const char* name) { return *anim->skeleton().FindBone(name); }
    static std::string Round(const std::string&, float t) {
        char buf[16];
        // One decimal hides the rounding noise of float times, so that whole logs can be compared
        // as exact strings.
        std::snprintf(buf, sizeof buf, "%.1f", t);
        return buf;
    }
    // Hands over the log and leaves it empty, so the next call shows just what was reported in
    // between.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    GameObject* go;
    Ref<GameObject> alive;
    SkeletonAnimation* anim;
    std::vector<std::string> log;
    std::function<void(TrackEntry&, const AnimationEvent&)> onEvent;
};

using Log = std::vector<std::string>;

} // namespace

TEST(AnimationState, KeyframesMoveTheFigureAndAOneShotHoldsItsLastPose) {
    Figure f;
    f.state().SetAnimation(0, "run", true);
    Frames(1, 0.15);
    EXPECT_NEAR(f.bone("legL").rotation, -90.f, 1e-3f); // halfway from +30 to -30
    EXPECT_NEAR(f.bone("hip").y, 1.08f, 1e-4f);
    Frames(1, 0.15);
    EXPECT_NEAR(f.bone("legL").rotation, -120.f, 1e-3f);
    EXPECT_NEAR(f.bone("legL").worldY(), 1.f, 1e-4f);

    // Twenty steps make 2 s, twice the clip's length. The entry stays current with its time held
    // at 1.0, and its last event and its completion must not repeat while it waits.
    auto die = f.state().SetAnimation(0, "die", false);
    Frames(20);
    EXPECT_NEAR(f.bone("root").rotation, 90.f, 1e-3f);
    EXPECT_TRUE(die->isComplete());
    EXPECT_TRUE(die->isCurrent());
    EXPECT_NEAR(die->animationTime(), 1.f, 1e-5f);
    Log log = f.Take();
    EXPECT_EQ(std::count(log.begin(), log.end(), "die@1.0"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "complete die"), 1);
}

TEST(AnimationState, EventsComeOncePerLoopInTimeOrderAtAnyFrameLength) {
    struct Case {
        const char* what;
        double step;
        int frames;
        float speed;
    };
    // All three rows play 1.3 s of the clip: 26 times 0.05, 13 times 0.1, and 0.325 at speed 4.
    // The last does it in one frame that spans two loop ends.
    const Case cases[] = {
        {"small frames", 0.05, 26, 1.f}, {"tenths", 0.1, 13, 1.f}, {"one long frame", 0.325, 1, 4.f}};
    for (const auto& c : cases) {
        Figure f;
        f.anim->timeScale = c.speed;
        f.state().SetAnimation(0, "run", true);
        // Nothing logged by SetAnimation itself is to count. The step at 0.0 still appears below
        // because it is delivered with the first frame.
        f.Take();
        Frames(c.frames, c.step);
        // 1.3 s of a 0.6 s loop with steps at 0 and 0.3.
        EXPECT_EQ(f.Take(), (Log{"step@0.0", "step@0.3", "complete run", "step@0.0", "step@0.3",
                                 "complete run", "step@0.0"}))
            << c.what;
    }
}

TEST(AnimationState, TwoTracksInterleaveByTime) {
    Figure f;
    f.state().SetAnimation(0, "attack_1", false); // attack 0.3, hit 0.5
    f.state().SetAnimation(1, "shoot", false);    // shoot 0.1
    auto slow = f.state().SetAnimation(2, "hit", false);
    slow->timeScale = 0.5f; // its hit at 0.2 comes at 0.4 s
    f.Take();
    Frames(1, 0.32);
    Frames(1, 0.32);
    // Order follows elapsed time, not track number, so track 1's shoot comes before track 0's
    // attack within the first frame. Two clips have an event called hit: the slowed one at 0.4 s,
    // then attack_1's own at 0.5 s.
    EXPECT_EQ(f.Take(), (Log{"shoot@0.1", "attack@0.3", "complete shoot", "hit@0.2", "hit@0.5"}));
}

TEST(AnimationState, AReplacedClipSaysNothingMore) {
    Figure f;
    f.state().SetAnimation(0, "attack_1", false);
    Frames(1, 0.35);
    EXPECT_EQ(f.Take(), (Log{"attack@0.3"}));
    // The swap happens at 0.35 s, before the hit at 0.5. That hit must stay silent even though
    // enough frames follow to have reached it.
    f.state().SetAnimation(0, "idle", true);
    Frames(20);
    Log log = f.Take();
    EXPECT_EQ(log.front(), "end attack_1");
    EXPECT_EQ(std::count(log.begin(), log.end(), "hit@0.5"), 0);

    // Replaced from inside a handler, in the middle of a long frame.
    f.state().SetAnimation(0, "attack_1", false);
    f.onEvent = [&](TrackEntry&, const AnimationEvent& ev) {
        if (ev.name == "attack")
            f.state().SetAnimation(0, "run", true);
    };
    f.Take();
    Frames(1, 0.7);
    // The frame of 0.7 s also covers the hit at 0.5, but the entry was replaced at 0.3 and its
    // remaining events are dropped. The new run reports nothing until the next frame, when its
    // step at 0.0 arrives.
    EXPECT_EQ(f.Take(), (Log{"attack@0.3", "end attack_1"}));
    Frames(1, 0.1);
    EXPECT_EQ(f.Take(), (Log{"step@0.0"}));
}

TEST(AnimationState, AHandlerThatKillsTheFigureEndsItsDelivery) {
    struct Case {
        const char* what;
        std::function<void(GameObject*)> kill;
    };
    // The three ways differ in when the object goes: Destroy leaves it until later, SetActive
    // keeps it but switched off, and DestroyImmediate removes it while its own event is still
    // being delivered.
    const Case cases[] = {
        {"destroyed",
         [](GameObject* go) {
             Destroy(go);
         }},
        {"back in its pool",
         [](GameObject* go) {
             go->SetActive(false);
         }},
        {"destroyed at once",
         [](GameObject* go) {
             DestroyImmediate(go);
         }},
    };
    for (const auto& c : cases) {
        Figure f;
        f.state().SetAnimation(0, "run", true);
        int heard = 0;
        f.onEvent = [&](TrackEntry&, const AnimationEvent&) {
            ++heard;
            c.kill(f.go);
        };
        // The frame covers the steps at 0.0 and 0.3, so without a stop in the delivery the handler
        // would be called twice.
        Frames(1, 0.3); // crosses two steps; the first handler kills
        EXPECT_EQ(heard, 1) << c.what;
        // Further frames check that the dropped step is not kept back and delivered later.
        Frames(5);
        EXPECT_EQ(heard, 1) << c.what;
    }
}

TEST(AnimationState, AHandlerMayClearOrQueueWhileEventsAreDelivered) {
    Figure f;
    f.state().SetAnimation(0, "run", true);
    f.onEvent = [&](TrackEntry&, const AnimationEvent&) {
        f.state().ClearTracks();
        f.anim->skeleton().SetToSetupPose();
        f.state().AddAnimation(0, "shoot", false, 0.f);
    };
    // The frame of 0.65 s spans steps at 0.0, 0.3 and 0.6. Clearing the tracks in the first
    // handler drops the other two.
    Frames(1, 0.65);
    EXPECT_EQ(f.Take(), (Log{"step@0.0", "end run"}));
    // The track was empty when the handler queued shoot, so the clip becomes current at once
    // instead of waiting for a predecessor.
    ASSERT_TRUE(f.state().GetCurrent(0));
    EXPECT_EQ(f.state().GetCurrent(0)->animation().name, "shoot");
}

TEST(AnimationState, QueuedEntriesFollowAndTrackEndEndsAnEntry) {
    Figure f;
    auto attack = f.state().SetAnimation(0, "attack_1", false);
    // A delay of 0 means after the previous clip has played through, and a positive one counts
    // from the start of the previous clip. attack_1 lasts 0.8 s, so run starts at 0.8 and shoot at
    // 1.3.
    auto run = f.state().AddAnimation(0, "run", true, 0.f);
    auto shoot = f.state().AddAnimation(0, "shoot", false, 0.5f);
    f.Take();
    Frames(7);
    EXPECT_EQ(f.state().GetCurrent(0), attack);
    Frames(2);
    EXPECT_EQ(f.state().GetCurrent(0), run);
    EXPECT_NEAR(run->trackTime(), 0.1f, 1e-4f);
    Frames(6);
    EXPECT_EQ(f.state().GetCurrent(0), shoot);
    // Fifteen steps make 1.5 s, which is 0.2 s after shoot began at 1.3. The start falls between
    // no extra frames, so no time is lost at the change.
    EXPECT_NEAR(shoot->trackTime(), 0.2f, 1e-4f);
    // The run is cut off after 0.5 s of its 0.6 s loop, so it logs an end but no completion.
    EXPECT_EQ(f.Take(), (Log{"attack@0.3", "hit@0.5", "complete attack_1", "end attack_1", "step@0.0",
                             "step@0.3", "end run", "shoot@0.1"}));

    auto idle = f.state().SetAnimation(0, "idle", true);
    // Ends the entry after half a second although it loops. With nothing queued behind it the
    // track becomes empty.
    idle->trackEnd = 0.5f;
    f.Take();
    Frames(6);
    EXPECT_FALSE(f.state().GetCurrent(0));
    EXPECT_FALSE(idle->isCurrent());
    EXPECT_EQ(f.Take(), (Log{"end idle"}));
}

TEST(AnimationState, TheChangeOfClipBlendsAsTheDataSays) {
    Figure f;
    f.state().SetAnimation(0, "run", true);
    Frames(3); // legL at -90 - 30
    auto idle = f.state().SetAnimation(0, "idle", true);
    EXPECT_FLOAT_EQ(idle->mixDuration, 0.2f);
    Frames(1);
    // Halfway through the blend toward idle's untouched legs (-90), run having moved on to 0.4.
    float runLeg = -90.f + (-30.f + 60.f * (0.1f / 0.3f));
    // At 0.4 s the run leg stands at -90 - 30 + 20, that is -100. Half of a 0.2 s blend has
    // passed, so the result is -95.
    EXPECT_NEAR(f.bone("legL").rotation, runLeg + (-90.f - runLeg) * 0.5f, 1e-3f);
    // Brings the blend to 0.3 s, past its 0.2 s, so run no longer has any influence on the leg.
    Frames(2);
    EXPECT_NEAR(f.bone("legL").rotation, -90.f, 1e-3f);
    EXPECT_EQ(f.Take().back(), "end run");
}

TEST(SkeletonAnimation, RunsOnScaledTimeTimesItsOwnScale) {
    Figure scaled, fast, ui;
    fast.anim->timeScale = 2.f;
    ui.anim->unscaledTime = true;
    for (Figure* f : {&scaled, &fast, &ui})
        f->state().SetAnimation(0, "idle", true);
    Frames(2);
    // This scale is global and reaches each figure that runs on scaled time. It is set back to 1
    // below.
    Time::timeScale = 0.f;
    Frames(3);
    // At scale 0 the three extra frames count for the unscaled figure alone: 0.2 stays 0.2, the
    // doubled one stays at 0.4, and ui goes on to 0.5.
    EXPECT_NEAR(scaled.state().GetCurrent(0)->trackTime(), 0.2f, 1e-4f);
    EXPECT_NEAR(fast.state().GetCurrent(0)->trackTime(), 0.4f, 1e-4f);
    EXPECT_NEAR(ui.state().GetCurrent(0)->trackTime(), 0.5f, 1e-4f);
    Time::timeScale = 1.f;
    // The state has a scale of its own besides the component's. Two frames now add 0.1 instead of
    // 0.2, giving 0.3.
    scaled.state().timeScale = 0.5f;
    Frames(2);
    EXPECT_NEAR(scaled.state().GetCurrent(0)->trackTime(), 0.3f, 1e-4f);
    // An inactive figure does not advance.
    fast.go->SetActive(false);
    Frames(2);
    // The value is 0.8 because this figure played four frames at double speed before it was
    // switched off.
    EXPECT_NEAR(fast.state().GetCurrent(0)->trackTime(), 0.8f, 1e-4f);
}

TEST(SkeletonAnimation, BonesInWorldSpaceAndABoneFollower) {
    Figure f;
    f.go->transform().SetPosition({10.f, -2.f, 3.f});
    f.go->transform().SetLocalScale({-1.f, 1.f, 1.f});
    auto head = f.anim->BoneWorldPosition("head");
    ASSERT_TRUE(head);
    // The head is 2 units above the root, so it lands at -2 + 2 = 0. Being on the mirror axis, its
    // x does not change, whereas the arm's 0.25 is subtracted.
    EXPECT_NEAR(head->x, 10.f, 1e-4f);
    EXPECT_NEAR(head->y, 0.f, 1e-4f);
    EXPECT_FALSE(f.anim->BoneWorldPosition("tail"));
    auto arm = f.anim->BoneWorldPosition("armR");
    EXPECT_NEAR(arm->x, 10.f - 0.25f, 1e-4f);

    auto* fx = GameObject::Create("fx", &f.go->transform());
    fx->transform().SetPosition({0.f, 0.f, -7.f});
    fx->transform().SetLocalEulerAngles({0.f, 0.f, 30.f});
    auto* follower = fx->AddComponent<BoneFollower>();
    follower->SetTarget(*f.anim, "hip");
    f.state().SetAnimation(0, "run", true);
    Frames(1, 0.15);
    EXPECT_NEAR(fx->transform().position().y, -2.f + 1.08f, 1e-4f);
    EXPECT_NEAR(fx->transform().position().x, 10.f, 1e-4f);
    // The follower takes x and y from the bone but leaves depth and, by default, rotation as they
    // were set.
    EXPECT_NEAR(fx->transform().position().z, -7.f, 1e-4f);
    EXPECT_NEAR(fx->transform().localEulerAngles().z, 30.f, 1e-3f);

    // Detached from a figure that is then destroyed: the follower stays where it was.
    fx->transform().SetParent(nullptr);
    DestroyImmediate(f.go);
    Vector3 held = fx->transform().position();
    Frames(3);
    EXPECT_EQ(fx->transform().position(), held);
}

TEST(SkeletonAnimation, UnknownNamesAreReportedNotFatal) {
    Figure f;
    EXPECT_FALSE(f.state().SetAnimation(0, "fly", true));
    EXPECT_FALSE(f.state().AddAnimation(0, "fly", true, 0.f));
    EXPECT_TRUE(Debug::Contains("no animation fly", LogType::Error));
    // This component never receives data, so it has no skeleton to return. Callers should ask
    // valid() first, because skeleton() throws.
    auto* bare = GameObject::Create("bare")->AddComponent<SkeletonAnimation>();
    EXPECT_FALSE(bare->valid());
    EXPECT_THROW(bare->skeleton(), std::logic_error);
    Frames(2); // an empty figure updates quietly
}
