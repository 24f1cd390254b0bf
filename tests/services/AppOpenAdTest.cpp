/*
 * Drives the app-open ad launcher and manager through simulated frames and application state
 * changes, and checks when an ad is requested, shown, held back and loaded again. A test picks the
 * current scene first, because the scene name decides whether a loaded ad appears at once or is
 * kept for a return to the game. It then calls ShowAOA and steps frames so that the load can
 * finish. Results are read from the full-screen ad, the manager's flags and the log, so the exact
 * log texts matter here.
 */
#include "ServicesFixture.h"

#include "engine/sdk/AppStateNotifier.h"
#include "engine/sdk/Attribution.h"
#include "engine/sdk/FullScreenAd.h"
#include "framework/BaseScene.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdLauncher.h"
#include "services/AppOpenAdManager.h"

using engine::sdk::AppState;
using engine::sdk::AppStateNotifier;
using engine::sdk::FullScreenAd;
using Vardo::Core::BaseScene;

namespace {

// Prefix of the line logged for an ad request; counting it counts the requests made.
constexpr const char* kRequest = "Start request Open App Ads ID: ";

class AppOpenTest : public servicestest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        launcher = AddManager<AppOpenAdLauncher>();
        ads = AddManager<MyGame::AdsManager>();
    }

    // The frames after each state change let it take effect before the next one or before the
    // caller's checks.
    static void ReturnToTheGame() {
        AppStateNotifier::Simulate(AppState::Background);
        Frames(2);
        AppStateNotifier::Simulate(AppState::Foreground);
        Frames(2);
    }

    AppOpenAdLauncher* launcher = nullptr;
    MyGame::AdsManager* ads = nullptr;
};

} // namespace

TEST_F(AppOpenTest, ShownAtOnceWhileTheStartUpSceneIsOnScreen) {
    BaseScene::currentSceneName = SceneName::SplashScene;
    launcher->ShowAOA();
    Frames(5);
    EXPECT_TRUE(engine::Debug::Contains("First open show aoa"));
    EXPECT_TRUE(FullScreenAd::showing());
    EXPECT_EQ(FullScreenAd::format(), "app open");
    EXPECT_TRUE(engine::Debug::Contains(std::string(kRequest) + Settings().Id("appOpenUnit")));
}

TEST_F(AppOpenTest, AFirstAdLoadedAfterTheStartUpWaitsForAReturn) {
    BaseScene::currentSceneName = SceneName::GameScene;
    launcher->ShowAOA();
    Frames(5);
    EXPECT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
    EXPECT_FALSE(FullScreenAd::showing());
    EXPECT_TRUE(AppOpenAdManager::Instance().isFirstShow);

    ReturnToTheGame();
    EXPECT_TRUE(engine::Debug::Contains("App State is Foreground"));
    EXPECT_TRUE(engine::Debug::Contains("AOA thoat game"));
    Frames(2);
    EXPECT_TRUE(FullScreenAd::showing());
}

TEST_F(AppOpenTest, NoAppOpenAdOverARewardedAdOrAnInterstitial) {
    BaseScene::currentSceneName = SceneName::GameScene;
    launcher->ShowAOA();
    Frames(5);
    // The flags are set by hand, with no real ad on screen, and one at a time, so each must hold
    // the app-open ad back by itself.
    ads->isRewardShowing = true;
    ReturnToTheGame();
    ads->isRewardShowing = false;
    ads->isInterShowing = true;
    ReturnToTheGame();
    EXPECT_FALSE(engine::Debug::Contains("AOA thoat game"));
    EXPECT_FALSE(FullScreenAd::showing());
}

TEST_F(AppOpenTest, ThreeFailedLoadsInARowStopUntilTheNextReturn) {
    BaseScene::currentSceneName = SceneName::GameScene;
    // Five failures are more than the three tries allowed, so the count of 3 shows the manager's
    // own limit. The request made on the return fails as well, and the ten frames after it show
    // that no retry follows.
    Settings().appOpen.loadFailuresBeforeFill = 5;
    launcher->ShowAOA();
    Frames(20);
    EXPECT_EQ(CountLogs(kRequest), 3);
    EXPECT_EQ(CountLogs("Failed to load AOA id: "), 3);
    EXPECT_FALSE(AppOpenAdManager::Instance().isRequesting);

    ReturnToTheGame();
    Frames(10);
    EXPECT_EQ(CountLogs(kRequest), 4) << "a return while no ad is loaded asks again, once";
}

TEST_F(AppOpenTest, ThePaidValueIsReportedInDollars) {
    BaseScene::currentSceneName = SceneName::SplashScene;
    Settings().appOpen.revenue = 1.5;
    launcher->ShowAOA();
    Frames(8);
    // The log gives the value in millionths, 1.5 x 1000000 = 1500000, while the attribution report
    // below must carry 1.5.
    EXPECT_TRUE(engine::Debug::Contains("App open ad paid 1500000 USD."));
    const auto& tracked = engine::sdk::Attribution::Tracked();
    const auto report =
        std::ranges::find_if(tracked, [](const auto& r) { return r.network() == "appopenads"; });
    ASSERT_NE(report, tracked.end());
    EXPECT_DOUBLE_EQ(report->revenue(), 1.5);
    EXPECT_EQ(report->currency(), "USD");
    EXPECT_EQ(report->source(), engine::sdk::Attribution::kSourceMobileAds);
}

TEST_F(AppOpenTest, ClosingTheAdLoadsTheNextOne) {
    BaseScene::currentSceneName = SceneName::SplashScene;
    launcher->ShowAOA();
    Frames(5);
    ASSERT_TRUE(AppOpenAdManager::Instance().isShowingAd);
    // The limit of 200 frames ends the loop even if the ad never closes; the flag check below then
    // fails instead of the test hanging.
    for (int i = 0; i < 200 && FullScreenAd::showing(); ++i)
        Frames();
    Frames(3);
    EXPECT_FALSE(AppOpenAdManager::Instance().isShowingAd);
    // One request came from ShowAOA and one from the closing; the second ad is loaded but not
    // shown.
    EXPECT_EQ(CountLogs(kRequest), 2);
    EXPECT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
}
