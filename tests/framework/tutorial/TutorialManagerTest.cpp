/*
 * Checks the tutorial overlay: where its canvas sits, which first-play step it shows, how skipping
 * works and how the pointing hand behaves. The step depends on the level, session count and
 * completed steps held by the shared user object, so the tests set these and then call the
 * manager's initialisation. Showing a step and recording it as completed happen one frame apart.
 */
#include "framework/tutorial/TutorialManager.h"

#include "framework/BaseScene.h"

#include "profile/ItemID.h"
#include "profile/User.h"
#include "support/TempDataDir.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

using Vardo::Core::BaseScene;

namespace {

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Redirects saved data to the temporary directory before the user object is initialised.
        engine::Application::SetPersistentDataPath(dir.path());
        engine::SceneManager::LoadScene("GameScene");
        engine::Runtime::Step(1.0 / 60);
        User::Instance().Init();
    }
    // Usable only once the scene has been loaded, as the instance is used without a null check.
    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    railfort::testing::TempDataDir dir;
};

} // namespace

TEST_F(TutorialTest, OverlaySitsOnTheCameraAboveEverything) {
    struct Case {
        float aspect;
        float match;
    };
    // The limit is inclusive: 2.1 gives a match of 1, while 2.09 and 4:3 give 0.
    for (Case c : {Case{2.1f, 1.f}, Case{2.09f, 0.f}, Case{4.f / 3.f, 0.f}}) {
        SCOPED_TRACE(c.aspect);
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetAspect(c.aspect);
        Manager().OnSetupCamera(camera);
        EXPECT_EQ(Manager().canvas->worldCamera(), camera);
        EXPECT_EQ(Manager().canvas->planeDistance(), 2.f);
        EXPECT_EQ(Manager().canvas->sortingLayerName(), "UI");
        EXPECT_EQ(Manager().canvas->sortingOrder(), 1000);
        EXPECT_EQ(Manager().canvasScaler->matchWidthOrHeight(), c.match);
    }
}

TEST_F(TutorialTest, InitShowsTheFirstPlayStepOnlyForANewPlayer) {
    struct Case {
        const char* name;
        int level;
        int sessions;
        bool completedBefore;
        TutID shown;
    };
    // Completed steps pile up in the user object from case to case and nothing here clears them.
    // The two cases that show a step therefore have to come before any that completes the same
    // step.
    const Case cases[] = {
        {"level 0 shows the seeker step", 0, 0, false, TutID::Seeker},
        {"level 1 shows the hider step", 1, 0, false, TutID::Hider},
        {"a later level shows nothing", 2, 0, false, TutID::None},
        {"a counted session shows nothing", 0, 1, false, TutID::None},
        {"a completed step is not shown again", 1, 0, true, TutID::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        User& user = User::Instance();
        user.Item(ItemID::PlayingLevel) = c.level;
        user.SessionCount(c.sessions);
        // For level 2 this also gives the hider step, but there the value goes unused, as that
        // case completes nothing beforehand.
        const TutID expected = c.level == 0 ? TutID::Seeker : TutID::Hider;
        if (c.completedBefore)
            user.SetCompletedTutID(static_cast<int>(expected));
        // The previous case may have left its step showing, which would hide the result of this
        // one.
        Manager().showingTutID = TutID::None;

        Manager().Init();
        EXPECT_EQ(Manager().showingTutID, c.shown);
        if (c.shown != TutID::None) {
            EXPECT_FALSE(user.IsCompletedTutID(static_cast<int>(c.shown))) << "marked one frame later";
            // A single frame is enough for the completion to be recorded.
            engine::Runtime::Step(1.0 / 60);
            EXPECT_TRUE(user.IsCompletedTutID(static_cast<int>(c.shown)));
        }
    }
}

TEST_F(TutorialTest, SkippingMarksBothStepsAndStopsInit) {
    TutorialManager::SetSkipTut(true);
    EXPECT_TRUE(TutorialManager::skipTut());
    EXPECT_TRUE(User::Instance().IsCompletedTutID(static_cast<int>(TutID::Hider)));
    EXPECT_TRUE(User::Instance().IsCompletedTutID(static_cast<int>(TutID::Seeker)));
    // A session count of 0 marks a new player, so it cannot be what keeps the step from showing.
    User::Instance().SessionCount(0);
    Manager().Init();
    EXPECT_EQ(Manager().showingTutID, TutID::None);
}

TEST_F(TutorialTest, HandMovesShowsAndGoesOnTop) {
    engine::GameObject& hand = *Manager().hand;
    engine::Transform& layer = *hand.transform().parent();
    Manager().ShowHand({1.f, 2.f, 0.f}, true);
    EXPECT_TRUE(hand.activeSelf());
    EXPECT_EQ(hand.transform().position(), (engine::Vector3{1.f, 2.f, 0.f}));
    // Being the last sibling puts the hand in front of the layer's other children.
    EXPECT_EQ(hand.transform().GetSiblingIndex(), layer.childCount() - 1);
    // Hiding uses the same call and still takes a position.
    Manager().ShowHand({0.f, 0.f, 0.f}, false);
    EXPECT_FALSE(hand.activeSelf());
}
