/*
 * Drives the ad, consent and analytics services together and checks where their callbacks arrive:
 * on the main thread, while the frame step is delivering. The first test registers a listener for
 * each callback under a name, starts the services, and then steps frames between shows so that
 * each ad can open, run and close. Two records carry the result: the names that arrived and the
 * names that arrived in the wrong place. The second test measures in which frame a callback lands
 * when it was requested from inside another callback.
 */
#include "SdkTest.h"

#include "engine/sdk/Analytics.h"
#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/AppStateNotifier.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/Interstitial.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/MediationBanner.h"
#include "engine/sdk/MobileAds.h"
#include "engine/sdk/RewardedVideo.h"

#include <set>
#include <thread>

using namespace engine::sdk;

namespace {

class CallbackDeliveryTest : public sdktest::SdkTest {
protected:
    // Every callback notes its name and whether it arrived as the SDKs promise.
    void Arrived(const std::string& name) {
        arrived.insert(name);
        // Both conditions are needed: a direct call from inside a request would be on the main
        // thread too, and only the delivery flag tells it from the frame step.
        if (std::this_thread::get_id() != mainThread || !Services::deliveringCallbacks())
            misplaced.push_back(name);
    }

    // Taken when the fixture is built, on the thread that then runs the test body and steps the
    // frames.
    std::thread::id mainThread = std::this_thread::get_id();
    // A set, because some callbacks come more than once and the test asks only whether each came
    // at all.
    std::set<std::string> arrived;
    std::vector<std::string> misplaced;
    // Holds the ad beyond its load callback, so that the test can show it many frames later.
    std::shared_ptr<AppOpenAd> appOpen;
    std::shared_ptr<BannerView> bannerView;
};

TEST_F(CallbackDeliveryTest, EveryCallbackArrivesOnTheMainThreadFromThePerFrameStep) {
    // Short watch times let each ad finish within the 30 frames stepped after its show: 0.1 s is 6
    // frames at 60 per second. The single load failures and the scripted clicks are there to
    // provoke callbacks that an ordinary run would not produce.
    UseSettings(R"({"ads": {"rewarded": {"watchSeconds": 0.1, "clicked": true},
                            "interstitial": {"watchSeconds": 0.1, "loadFailuresBeforeFill": 1},
                            "banner": {"loadFailuresBeforeFill": 1},
                            "appOpen": {"watchSeconds": 0.1, "clicked": true}}})");
    Mediation::initializationCompleted.AddListener([this] {
        Arrived("mediation init");
        // Requests made from inside a callback are part of the test: their own callbacks must
        // again come from the step.
        Interstitial::Load();
        MediationBanner::Load(BannerSize::Standard, true, BannerPosition::Bottom);
    });
    Mediation::impressionDataReady.AddListener([this](const ImpressionData&) { Arrived("impression"); });
    RewardedVideo::opened.AddListener([this](const AdInfo&) { Arrived("rewarded opened"); });
    RewardedVideo::rewarded.AddListener(
        [this](const AdPlacement&, const AdInfo&) { Arrived("rewarded rewarded"); });
    RewardedVideo::clicked.AddListener(
        [this](const AdPlacement&, const AdInfo&) { Arrived("rewarded clicked"); });
    RewardedVideo::closed.AddListener([this](const AdInfo&) {
        Arrived("rewarded closed");
        // Asking again from inside closed is the one thing here meant to provoke showFailed, which
        // the list at the end requires.
        RewardedVideo::Show("again");
    });
    RewardedVideo::showFailed.AddListener(
        [this](const AdError&, const AdInfo&) { Arrived("rewarded showFailed"); });
    Interstitial::loadFailed.AddListener([this](const AdError&) {
        Arrived("inter loadFailed");
        // The retry ends by itself: the settings script one failure, so the second load fills.
        Interstitial::Load();
    });
    Interstitial::opened.AddListener([this](const AdInfo&) { Arrived("inter opened"); });
    Interstitial::closed.AddListener([this](const AdInfo&) { Arrived("inter closed"); });
    MediationBanner::loadFailed.AddListener([this](const AdError&) {
        Arrived("banner loadFailed");
        MediationBanner::Load(BannerSize::Standard, true, BannerPosition::Bottom);
    });
    MediationBanner::loaded.AddListener([this](const AdInfo&) { Arrived("banner loaded"); });
    AppStateNotifier::appStateChanged.AddListener([this](AppState) { Arrived("app state"); });

    Mediation::Init("key", {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
    MobileAds::Initialize([this](const InitializationStatus&) {
        Arrived("mobile ads init");
        AppOpenAd::Load("unit", {}, [this](std::shared_ptr<AppOpenAd> ad, std::optional<AdError>) {
            Arrived("app open loaded");
            appOpen = ad;
            // Attached in the load callback, well before Show, so that no event of the ad is
            // missed.
            ad->fullScreenContentOpened.AddListener([this] { Arrived("app open opened"); });
            ad->impressionRecorded.AddListener([this] { Arrived("app open impression"); });
            ad->paid.AddListener([this](const AdValue&) { Arrived("app open paid"); });
            ad->clicked.AddListener([this] { Arrived("app open clicked"); });
            ad->fullScreenContentClosed.AddListener([this] { Arrived("app open closed"); });
        });
        bannerView = BannerView::Create("banner", BannerSize::Standard, BannerPosition::Bottom);
        bannerView->loaded.AddListener([this] { Arrived("banner view loaded"); });
        bannerView->paid.AddListener([this](const AdValue&) { Arrived("banner view paid"); });
        bannerView->LoadAd({});
    });
    ConsentInformation::Update({}, [this](std::optional<FormError>) {
        Arrived("consent info");
        ConsentForm::LoadAndShowConsentFormIfRequired(
            [this](std::optional<FormError>) { Arrived("consent form"); });
    });
    Analytics::CheckAndFixDependenciesAsync([this](DependencyStatus) { Arrived("dependencies"); });
    EXPECT_TRUE(arrived.empty()) << "nothing is called back from inside a request";

    Frames(10);
    RewardedVideo::Show("Revive");
    // Show only requests the ad; opened has to wait for a step.
    EXPECT_FALSE(arrived.contains("rewarded opened"));
    Frames(30);
    Interstitial::Show("endGame");
    Frames(30);
    ASSERT_TRUE(appOpen);
    appOpen->Show();
    Frames(30);
    engine::Runtime::NotifyFocus(false);
    EXPECT_FALSE(arrived.contains("app state"));
    Frames(2);

    // Without this list the test would also pass if nothing were called back, since the misplaced
    // list would then be empty as well.
    for (const char* name :
         {"mediation init",      "impression",       "rewarded opened",     "rewarded rewarded",
          "rewarded clicked",    "rewarded closed",  "rewarded showFailed", "inter loadFailed",
          "inter opened",        "inter closed",     "banner loadFailed",   "banner loaded",
          "app state",           "mobile ads init",  "app open loaded",     "app open opened",
          "app open impression", "app open paid",    "app open clicked",    "app open closed",
          "banner view loaded",  "banner view paid", "consent info",        "consent form",
          "dependencies"})
        EXPECT_TRUE(arrived.contains(name)) << name;
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(misplaced.empty()) << misplaced.front();
}

TEST_F(CallbackDeliveryTest, ACallbackPostedDuringDeliveryWaitsForTheNextFrame) {
    // With no latency, nothing but the rule under test can hold the second callback back.
    UseSettings(R"({"latency": {"frames": 0}})");
    // The value -1 means the callback never ran; no frame expected below can match it.
    int64_t initFrame = -1, mobileFrame = -1;
    Mediation::initializationCompleted.AddListener([&] {
        initFrame = engine::Time::frameCount;
        MobileAds::Initialize([&](const InitializationStatus&) { mobileFrame = engine::Time::frameCount; });
    });
    Mediation::Init("key", {});
    Frames(3);
    EXPECT_GE(initFrame, 1);
    // If the first callback runs in frame 1, the one it requests must run in frame 2, neither in
    // the same delivery nor later.
    EXPECT_EQ(mobileFrame, initFrame + 1);
}

} // namespace
