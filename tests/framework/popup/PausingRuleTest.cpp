/*
 * Plays scripted sequences of opening and closing popups and checks the global time scale after
 * each step. Each open sets the scale by the kind of popup opened, and a close leaves it alone
 * until the last popup goes. A second test shows that none of this applies outside the game scene.
 */
#include "PopupFixture.h"

#include "framework/BaseScene.h"

#include "engine/core/Time.h"

#include <initializer_list>

using Vardo::Core::BaseScene;

namespace {

struct Step {
    bool open;
    PopupID id;
    float timeScale;
};

// The list only refers to its backing array. That array lives as long as the static table it
// initialises, so a Sequence built elsewhere from a temporary list would not keep its steps.
struct Sequence {
    const char* name;
    std::initializer_list<Step> steps;
};

constexpr bool O = true, C = false;

// In the fourth sequence the scale goes 1, 0, 0, 1: closing the upper popup does not resume,
// because the plain one is still open.
const Sequence kSequences[] = {
    {"pausing popup pauses, its close resumes", {{O, kPausing, 0.f}, {C, kPausing, 1.f}}},
    {"plain popup keeps time running", {{O, kPlain, 1.f}, {C, kPlain, 1.f}}},
    {"plain over pausing resumes, closing it leaves time running",
     {{O, kPausing, 0.f}, {O, kPlain, 1.f}, {C, kPlain, 1.f}, {C, kPausing, 1.f}}},
    {"pausing over plain pauses until the last one closes",
     {{O, kPlain, 1.f}, {O, kPausing, 0.f}, {C, kPausing, 0.f}, {C, kPlain, 1.f}}},
    {"closing the lower popup first leaves the pause alone",
     {{O, kPausing, 0.f}, {O, kPlain, 1.f}, {C, kPausing, 1.f}, {C, kPlain, 1.f}}},
    {"two pausing popups",
     {{O, kPausing, 0.f}, {O, kPausing2, 0.f}, {C, kPausing2, 0.f}, {C, kPausing, 1.f}}},
    {"reopening a lower pausing popup pauses again",
     {{O, kPausing, 0.f}, {O, kPlain, 1.f}, {O, kPausing, 0.f}, {C, kPausing, 0.f}, {C, kPlain, 1.f}}},
};

} // namespace

TEST_F(PopupTest, TimeScaleFollowsOpensAndClosesInGameScene) {
    ASSERT_EQ(BaseScene::currentSceneName, SceneName::GameScene);
    for (const Sequence& sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        // The scale is global, so each sequence starts from running time whatever the previous one
        // left.
        engine::Time::timeScale = 1.f;
        int index = 0;
        for (const Step& step : sequence.steps) {
            SCOPED_TRACE(index++);
            step.open ? Open(step.id) : Close(step.id);
            EXPECT_EQ(IsOpen(step.id), step.open);
            EXPECT_EQ(engine::Time::timeScale, step.timeScale);
        }
        // A sequence has to close all it opens, since the next one uses the same manager.
        EXPECT_FALSE(Manager().hasPopup());
    }
}

TEST_F(PopupTest, OutsideGameScenePopupsLeaveTheTimeScaleAlone) {
    BaseScene::currentSceneName = SceneName::MenuScene;
    // 0.5 is neither the paused nor the running value, so a write of either would show.
    engine::Time::timeScale = 0.5f;
    Open(kPausing);
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    Close(kPausing);
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    engine::Time::timeScale = 0.f;
    Open(kPlain);
    Close(kPlain);
    EXPECT_EQ(engine::Time::timeScale, 0.f);
}
