/*
 * Plays the loading overlay frame by frame, starting in SplashScene: the bar fills to 0.8,
 * GameScene becomes active, the bar completes, and the splash fades until the overlay hides. Later
 * loads skip the bar and only fade. Time moves solely through Runtime::Step, so the tests count in
 * frames of 1/60 s and look at the overlay between them.
 */
#include "framework/Loader.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/BaseScene.h"
#include "profile/ItemID.h"
#include "profile/User.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using Vardo::Core::BaseScene;
using Vardo::Core::Loader;

namespace {

constexpr double kFrame = 1.0 / 60.0;

void RunSeconds(double seconds) {
    // The small margin absorbs rounding: twelve additions of 1/60 may end just below 0.2, and
    // without it a thirteenth frame would run.
    for (double t = 0; t < seconds - 1e-9; t += kFrame)
        Runtime::Step(kFrame);
}

bool InGameScene() {
    return SceneManager::GetActiveScene()->name() == "GameScene";
}

void RunUntilGameScene() {
    // The cap of 2000 frames, about 33 seconds of game time, ends the loop if the scene never
    // arrives; the checks that follow then fail instead of the test hanging.
    for (int i = 0; i < 2000 && !InGameScene(); ++i)
        Runtime::Step(kFrame);
}

class LoaderTest : public ::testing::Test {
protected:
    // Data folder and clock are fixed before the scene loads, so that whatever starts with it
    // already sees them.
    void SetUp() override {
        Application::SetPersistentDataPath(dir.path());
        Clock::SetFixed(DateTime(2024, 3, 10, 9, 0, 0));
        SceneManager::LoadScene("SplashScene");
    }

    Loader& loader() { return *Loader::Instance(); }
    bool shown() { return loader().gameObject().activeSelf(); }

    railfort::testing::TempDataDir dir;
};

} // namespace

TEST_F(LoaderTest, FakeStageFillsToEightTenthsInThreeSecondsWithTheTextSteps) {
    Runtime::Step(kFrame);
    EXPECT_TRUE(loader().objProgress->activeSelf());
    EXPECT_EQ(loader().txtLoading->text(), "Loading");

    std::vector<std::string> texts;
    for (int i = 0; i < 4; ++i) {
        RunSeconds(0.2);
        texts.push_back(loader().txtLoading->text());
    }
    // Sampled every 0.2 s, the text gains one dot per sample and drops back to none after three.
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading"}));
    // After 0.8 of 3 seconds the bar should stand at 0.8 * 0.8 / 3, about 0.213. One frame adds
    // about 0.0044, so the tolerance allows for some four frames.
    EXPECT_NEAR(loader().slider->value(), 0.8f * 0.8f / 3.f, 0.02f);

    RunSeconds(2.5);
    EXPECT_FLOAT_EQ(loader().slider->value(), 0.8f);
}

TEST_F(LoaderTest, FirstLoadEndsTheBarThenFadesTheSplashInHalfASecond) {
    RunUntilGameScene();
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(loader().slider->value(), 0.8f);
    // A paused game does not hold the end of the load.
    Runtime::Step(kFrame);
    // Set only after the step above, because the new scene's start puts the scale back to 1.
    Time::timeScale = 0.f;

    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(loader().slider->value(), 1.f);
    EXPECT_FALSE(loader().objAnim->activeSelf());
    EXPECT_FALSE(loader().txtLoadingRoutine);
    const std::string textAtEnd = loader().txtLoading->text();
    EXPECT_TRUE(shown());

    // A quarter second falls inside the half-second fade, so alpha must lie strictly between 0 and
    // 1; the further 0.3 s below carries it past the end.
    RunSeconds(0.25);
    EXPECT_GT(loader().splashBG->alpha(), 0.f);
    EXPECT_LT(loader().splashBG->alpha(), 1.f);
    EXPECT_EQ(loader().txtLoading->text(), textAtEnd) << "the text animation has stopped";

    RunSeconds(0.3);
    EXPECT_FALSE(shown());
}

TEST_F(LoaderTest, LaterLoadsShowNoBarAndFadeInOneSecondEvenWhenPaused) {
    RunUntilGameScene();
    RunSeconds(2.0);
    ASSERT_FALSE(shown());
    ASSERT_EQ(BaseScene::currentSceneName, SceneName::GameScene);

    Time::timeScale = 0.f;
    loader().LoadScene("GameScene");
    EXPECT_TRUE(shown());
    EXPECT_FALSE(loader().objProgress->activeSelf());
    EXPECT_EQ(loader().slider->value(), 0.f) << "the bar resets when the overlay shows again";
    EXPECT_EQ(loader().splashBG->alpha(), 1.f);
    // GameScene is loaded from GameScene, so the previous name equals the current one.
    EXPECT_EQ(BaseScene::prevSceneName, SceneName::GameScene);

    Runtime::Step(kFrame); // the load lands
    Time::timeScale = 0.f; // the new scene's start set it back to 1
    // After 0.9 s the one-second fade is still visible; 0.2 s more passes its end.
    RunSeconds(0.9);
    EXPECT_TRUE(shown());
    EXPECT_GT(loader().splashBG->alpha(), 0.f);
    RunSeconds(0.2);
    EXPECT_FALSE(shown());
}

TEST_F(LoaderTest, LevelMapPickIsSpentByTheLoadItStarted) {
    RunUntilGameScene();
    // Set while the first load is still finishing, and 2 seconds are enough for it to end. Only
    // the next load, which starts from GameScene, brings the value to 0.
    User::Instance().Item(ItemID::IsAutoPlay) = 1;
    RunSeconds(2.0);
    EXPECT_EQ(User::Instance().Item(ItemID::IsAutoPlay), 1) << "a load from the start-up scene leaves it";

    loader().LoadScene("GameScene");
    RunSeconds(1.2);
    EXPECT_EQ(User::Instance().Item(ItemID::IsAutoPlay), 0);
}
