/*
 * Drives a ContentAnimation and the engine Animation beside it through stepped frames, and checks
 * that the two stay in agreement. The fixture puts both components on one object, fills the entry
 * list and registers it, so a test starts with known clips and nothing playing. Tests give
 * commands by entry name, then look at the Animation by clip name, because the two names may
 * differ. Time moves only when a test steps the runtime, so clip positions follow from frame
 * counts. Waiting is observed through a small coroutine host that raises a flag when it is
 * resumed.
 */
#include "framework/content/ContentAnimation.h"
#include "framework/content/IAnimated.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using Talven::GameCore::ContentAnimation;
using Talven::GameCore::IAnimated;

namespace {

// Each step is 1/60 s, so at time scale 1 a clip moves 0.5 s in 30 frames.
void Frames(int n) {
    for (int i = 0; i < n; ++i)
        engine::Runtime::Step(1.0 / 60);
}

engine::AnimationClip Clip(std::string name, float length, engine::WrapMode mode) {
    return {std::move(name), length, mode};
}

// Entry "run" plays clip "run_clip" (looping, 1 s); entry "jump" plays "jump" (once, 0.5 s).
class ContentAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SceneManager::ActiveOrDefault();
        engine::GameObject* go = engine::GameObject::Create("Figure");
        anim = go->AddComponent<engine::Animation>();
        // With automatic play off, a clip that plays was started by the test itself.
        anim->SetPlayAutomatically(false);
        content = go->AddComponent<ContentAnimation>();
        content->clips.emplace_back("run").clip = Clip("run_clip", 1.f, engine::WrapMode::Loop);
        content->clips.emplace_back("jump").clip = Clip("jump", 0.5f, engine::WrapMode::Once);
        content->clips.emplace_back("unset");
        // Registration has to follow the three entries, since it works on the list as it stands.
        // "unset" has no clip, so the Animation ends up with two clips for three entries.
        content->PutAnimations();
    }
    float RunTime() { return (*anim)["run_clip"]->time; }

    engine::Animation* anim = nullptr;
    ContentAnimation* content = nullptr;
};

// Makes the end of PlayAndWait visible: done turns true only when the coroutine gets past its
// co_await.
class Waiter final : public engine::Behaviour {
public:
    bool done = false;
    // The name is taken by value because a coroutine keeps its own copy of its parameters; a
    // reference to the temporary built from a literal would dangle after the first suspension. The
    // content pointer must stay valid until the wait ends.
    engine::Routine WaitFor(ContentAnimation* content, std::string name) {
        co_await content->PlayAndWait(name);
        done = true;
    }
};

class Named final : public engine::Behaviour, public IAnimated {
public:
    std::vector<std::string> names;
    std::vector<std::string> GetAnimationNames() const override { return names; }
};

} // namespace

TEST_F(ContentAnimationTest, RegistersEntriesWithAClipUnderTheClipsOwnName) {
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_NE((*anim)["run_clip"], nullptr);
    EXPECT_EQ((*content)["unset"]->name, "unset");
    EXPECT_EQ((*content)["missing"], nullptr);

    content->Play("run");
    EXPECT_TRUE(anim->IsPlaying("run_clip"));
    EXPECT_TRUE(content->IsPlaying("run"));
    // current_clip holds the entry name, "run", and not the "run_clip" that the Animation knows.
    EXPECT_EQ(content->current_clip, "run");
}

TEST_F(ContentAnimationTest, UnknownNamesPlayNothingButStillClearTheCurrentClip) {
    content->Play("run");
    content->Play("unset");
    content->Play("missing");
    EXPECT_EQ(content->current_clip, "run");
    EXPECT_TRUE(anim->IsPlaying("run_clip"));
    EXPECT_FALSE(content->IsPlaying("missing"));

    // Stop with an unknown name clears current_clip yet leaves the looping clip running, so the
    // later Stop("run") still has something to end.
    content->Stop("missing");
    EXPECT_EQ(content->current_clip, "");
    EXPECT_TRUE(anim->IsPlaying("run_clip"));
    content->Stop("run");
    EXPECT_FALSE(content->IsPlaying());
}

TEST_F(ContentAnimationTest, DuplicateEntryNamesFailTheRegistration) {
    content->clips.emplace_back("run").clip = Clip("other", 1.f, engine::WrapMode::Once);
    EXPECT_THROW(content->PutAnimations(), std::invalid_argument);
}

TEST_F(ContentAnimationTest, CompleteLetsALoopFinishItsCycle) {
    struct Case {
        const char* name;
        float startAt;
        int framesStillPlaying;
    };
    // A clip within 0.1 s of its start is rewound at once and stops a frame later; one halfway
    // through plays on until it wraps, about 0.5 s later.
    for (Case c : {Case{"near the start", 0.05f, 0}, Case{"halfway", 0.5f, 25}}) {
        SCOPED_TRACE(c.name);
        content->Play("run");
        (*anim)["run_clip"]->time = c.startAt;
        content->Complete("run");
        // Zero frames checks the state straight after Complete. In the other case 25 frames take
        // the clip from 0.5 s to about 0.92 s, just short of the wrap at 1 s, and the 10 frames
        // that follow carry it past.
        Frames(c.framesStillPlaying);
        EXPECT_TRUE(content->IsPlaying("run"));
        EXPECT_EQ(content->current_clip, "run");
        Frames(10);
        EXPECT_FALSE(content->IsPlaying("run"));
        EXPECT_EQ(content->current_clip, "");
        EXPECT_EQ(RunTime(), 0.f);
    }
}

TEST_F(ContentAnimationTest, IgnoringTheTimeScaleRunsThePlayingClipOnRealTime) {
    engine::Time::timeScale = 0.f;
    for (bool ignore : {false, true}) {
        SCOPED_TRACE(ignore);
        content->ignoreTimeScale = ignore;
        content->Play("run");
        Frames(30);
        // At time scale 0 the clip stays at 0 until the flag is set; then 30 frames of real time
        // bring it to 0.5 s. The tolerance of 0.02 s is a little more than one frame.
        EXPECT_NEAR(RunTime(), ignore ? 0.5f : 0.f, 0.02f);
    }
}

TEST_F(ContentAnimationTest, PlayAndWaitLastsWhileTheClipPlays) {
    auto* waiter = content->gameObject().AddComponent<Waiter>();
    // An unknown name ends the wait inside StartCoroutine: done is already true before a single
    // frame is stepped.
    waiter->StartCoroutine(waiter->WaitFor(content, "missing"));
    EXPECT_TRUE(waiter->done);

    waiter->done = false;
    waiter->StartCoroutine(waiter->WaitFor(content, "jump"));
    // "jump" lasts 0.5 s: after 20 frames (0.33 s) it still plays, after 35 (0.58 s) it is over.
    Frames(20);
    EXPECT_FALSE(waiter->done);
    Frames(15);
    EXPECT_TRUE(waiter->done);
}

TEST_F(ContentAnimationTest, CompleteAndPlayStartsOnceNothingPlays) {
    content->Play("run");
    content->CompleteAndPlay("jump");
    Frames(5);
    EXPECT_FALSE(anim->IsPlaying("jump"));
    // The looping clip holds "jump" back for as long as it plays; once it is stopped, one frame is
    // enough for the queued start.
    content->Stop("run");
    Frames(1);
    EXPECT_TRUE(anim->IsPlaying("jump"));
}

TEST_F(ContentAnimationTest, ClipNamesComeSortedWithoutRepeats) {
    // "attack" comes from both components, so the expected list shows the names merged, sorted and
    // reduced to one of each.
    content->gameObject().AddComponent<Named>()->names = {"walk", "attack"};
    content->gameObject().AddComponent<Named>()->names = {"attack", "die"};
    EXPECT_EQ(content->GetClipNames(), (std::vector<std::string>{"attack", "die", "walk"}));
}
