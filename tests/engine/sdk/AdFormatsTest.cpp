/*
 * Runs the ad formats through loading, showing, failing and destroying, and checks which callbacks
 * arrive and in what order. A test puts its settings in first, then initialises the SDK where it
 * needs one, and runs frames to let callbacks arrive. Listeners add a line to the fixture's log,
 * which the tests then compare. The settings script the outcome: a load that is past the counted
 * failures takes the next entry of "shows", which decides whether it fills and how its show ends.
 */
#include "SdkTest.h"

#include "engine/sdk/AppOpenAd.h"
#include "engine/sdk/BannerView.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/Interstitial.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/MediationBanner.h"
#include "engine/sdk/MobileAds.h"
#include "engine/sdk/RewardedVideo.h"

using namespace engine::sdk;

namespace {

class AdFormatsTest : public sdktest::SdkTest {
protected:
    void StartMediation(const std::string& ads) {
        // The argument is raw JSON put in as the value of "ads", so it must be a complete object.
        // The settings are in place before Init runs.
        UseSettings(R"({"ads": )" + ads + "}");
        Mediation::Init("key", {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner});
        // These frames let initialisation finish; a load made before that fails.
        Frames(2);
    }

    // Called before the first load, or early failures would be missing from the log.
    void ListenInterstitial() {
        Interstitial::opened.AddListener([this](const AdInfo& i) { log.push_back("opened " + i.placement); });
        Interstitial::closed.AddListener([this](const AdInfo& i) { log.push_back("closed " + i.placement); });
        Interstitial::showFailed.AddListener(
            [this](const AdError& e, const AdInfo&) { log.push_back("showFailed " + e.message); });
        Interstitial::loadFailed.AddListener(
            [this](const AdError& e) { log.push_back("loadFailed " + e.message); });
    }
};

TEST_F(AdFormatsTest, InterstitialLoadsUseUpFailuresAndNoFillsBeforeTheScriptedShow) {
    StartMediation(R"({"interstitial": {"loadFailuresBeforeFill": 1, "watchSeconds": 0.2,
        "shows": ["noFill", {"duplicateClosed": true}, "showFails"]}})");
    ListenInterstitial();
    // The first load uses up the one counted failure, the second takes "noFill", and the third
    // takes the entry with the doubled close and is ready. The limit of three stops the loop if an
    // ad never fills.
    for (int i = 0; i < 3 && !Interstitial::IsReady(); ++i) {
        Interstitial::Load();
        Frames(2);
    }
    ASSERT_TRUE(Interstitial::IsReady());
    Interstitial::Show("endGame");
    EXPECT_FALSE(Interstitial::IsReady()) << "an interstitial is shown once";
    // The ad runs for 0.2 seconds, which is 12 frames at 60 a second, so 30 leave time for it to
    // close.
    Frames(30);
    // This load takes "showFails": it fills as usual, and the failure comes with the show.
    Interstitial::Load();
    Frames(2);
    Interstitial::Show("endGame");
    Frames(2);
    // The failed show has used the ad up, so this one finds nothing to show and reports a
    // different message.
    Interstitial::Show("endGame");
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"loadFailed Load failed", "loadFailed No Fill", "opened endGame",
                                             "closed endGame", "closed endGame", "showFailed Show failed",
                                             "showFailed No ad ready to show"}));
}

TEST_F(AdFormatsTest, OnlyOneFullScreenAdShowsAtATime) {
    StartMediation(R"({"interstitial": {"watchSeconds": 1.0}})");
    ListenInterstitial();
    Interstitial::Load();
    Frames(3);
    Interstitial::Show("endGame");
    // The ad lasts a second, or 60 frames, so after two it is still on screen.
    Frames(2);
    ASSERT_TRUE(FullScreenAd::showing());
    EXPECT_EQ(FullScreenAd::format(), "interstitial");
    RewardedVideo::showFailed.AddListener(
        [this](const AdError& e, const AdInfo&) { log.push_back("rewarded showFailed " + e.message); });
    // The test loads no rewarded video, yet the error is about the other ad: a show in progress is
    // what gets reported.
    RewardedVideo::Show("Revive");
    Frames(1);
    EXPECT_EQ(log.back(), "rewarded showFailed Another ad is showing");
}

TEST_F(AdFormatsTest, AnInterstitialLoadBeforeInitialisationFails) {
    UseSettings("{}");
    ListenInterstitial();
    // Init was never called. The failure comes through the event, so a caller needs a listener to
    // learn of it.
    Interstitial::Load();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"loadFailed SDK not initialized"}));
}

TEST_F(AdFormatsTest, TheMediationBannerLoadsDisplaysAndHides) {
    StartMediation(R"({"banner": {"shows": ["noFill"]}})");
    MediationBanner::loadFailed.AddListener(
        [this](const AdError& e) { log.push_back("loadFailed " + e.message); });
    MediationBanner::loaded.AddListener([this](const AdInfo& i) { log.push_back("loaded " + i.adUnit); });
    std::vector<ImpressionData> impressions;
    // The listener refers to a local vector, so it must not be called once the test body has
    // ended.
    Mediation::impressionDataReady.AddListener([&](const ImpressionData& d) { impressions.push_back(d); });
    MediationBanner::Load(BannerSize::Standard, true, BannerPosition::Bottom);
    Frames(3);
    EXPECT_FALSE(MediationBanner::isLoaded());
    // The script had one entry and the first load took it. Past the end of the list a load fills.
    MediationBanner::Load(BannerSize::Standard, true, BannerPosition::Bottom);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"loadFailed No Fill", "loaded banner"}));
    // The banner is up without a call to Display; that call is needed here after Hide.
    EXPECT_TRUE(MediationBanner::isDisplayed());
    MediationBanner::Hide();
    EXPECT_FALSE(MediationBanner::isDisplayed());
    MediationBanner::Display();
    EXPECT_TRUE(MediationBanner::isDisplayed());
    // Two loads but one impression, as the load without a fill gives none.
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].adNetwork, "simulated");
    // The field holds JSON as text, so it has to be parsed before a key can be read.
    EXPECT_EQ(nlohmann::json::parse(impressions[0].allData)["adUnit"], "banner");
}

class AppOpenTest : public sdktest::SdkTest {
protected:
    void Start(const std::string& appOpen) {
        UseSettings(R"({"ads": {"appOpen": )" + appOpen + "}}");
        MobileAds::Initialize(nullptr);
        Frames(2);
    }

    // Starts a load and runs the frames that deliver its answer, so on return the log and the ad
    // are up to date.
    void Load() {
        AppOpenAd::Load("unit-1", {}, [this](std::shared_ptr<AppOpenAd> a, std::optional<AdError> e) {
            log.push_back(e ? "load failed " + e->message : "loaded " + a->unitId());
            // Stored before the null check, so a failed load also clears an ad left from an
            // earlier one.
            ad = a;
            if (!a)
                return;
            // Listeners are added as soon as the ad arrives, before a test can show it. They
            // capture the fixture and not the ad, which would otherwise hold a shared pointer to
            // itself and never be freed.
            a->fullScreenContentOpened.AddListener([this] { log.push_back("opened"); });
            a->fullScreenContentClosed.AddListener([this] { log.push_back("closed"); });
            a->fullScreenContentFailed.AddListener(
                [this](const AdError& e) { log.push_back("failed " + e.message); });
            a->impressionRecorded.AddListener([this] { log.push_back("impression"); });
            a->paid.AddListener([this](const AdValue& v) {
                log.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
            });
        });
        Frames(3);
    }

    std::shared_ptr<AppOpenAd> ad;
};

TEST_F(AppOpenTest, LoadsShowsOncePaysInMicrosAndCloses) {
    // The first load takes "noFill" and the second "fill". Revenue of 1.5 is reported in
    // millionths, as 1500000, and in USD although the settings name no currency.
    Start(R"({"revenue": 1.5, "watchSeconds": 0.2, "shows": ["noFill", "fill"]})");
    Load();
    EXPECT_FALSE(ad);
    Load();
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show();
    // The ad counts as used from the call itself, before a frame has run.
    EXPECT_FALSE(ad->CanShowAd());
    Frames(30);
    ad->Show();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"load failed No Fill", "loaded unit-1", "opened", "impression",
                                             "paid 1500000 USD", "closed", "failed No ad ready to show"}));
}

TEST_F(AppOpenTest, ADestroyedAdHearsNothingMore) {
    Start(R"({"watchSeconds": 0.2})");
    Load();
    ASSERT_TRUE(ad);
    ad->Show();
    // No frame runs between Show and Destroy, so even "opened" is still waiting and gets dropped.
    // The 30 frames after it outlast the 0.2 seconds the ad would have taken.
    ad->Destroy();
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded unit-1"}));
    EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(AppOpenTest, LoadingBeforeInitialisationFails) {
    UseSettings("{}");
    Load();
    EXPECT_EQ(log, (std::vector<std::string>{"load failed SDK not initialized"}));
}

TEST_F(AppOpenTest, ScriptedShowFailureIsReported) {
    Start(R"({"shows": ["showFails"]})");
    // The load succeeds under this script; the failure belongs to the show, hence the check of the
    // last log entry.
    Load();
    ASSERT_TRUE(ad);
    ad->Show();
    Frames(2);
    EXPECT_EQ(log.back(), "failed Show failed");
}

TEST_F(AdFormatsTest, ABannerViewKeepsItsRequestAndDropsCallbacksOnceDestroyed) {
    UseSettings(R"({"ads": {"bannerView": {"revenue": 0.0005}}})");
    MobileAds::Initialize(nullptr);
    Frames(2);
    auto view = BannerView::Create("home", BannerSize::Standard, BannerPosition::Bottom);
    view->loaded.AddListener([this] { log.push_back("loaded"); });
    view->paid.AddListener(
        [this](const AdValue& v) { log.push_back("paid " + std::to_string(v.valueMicros)); });
    AdRequest request;
    request.extras = {{"collapsible", "bottom"}, {"collapsible_request_id", "abc"}};
    view->LoadAd(request);
    Frames(3);
    // Loading alone brings the payment, with no call to Show. 0.0005 in millionths is 500.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "paid 500"}));
    EXPECT_EQ(view->lastRequest().extras.at("collapsible"), "bottom");
    EXPECT_NE(view->GetResponseInfo().find("simulated"), std::string::npos);
    view->Hide();
    EXPECT_FALSE(view->isVisible());
    view->Show();
    EXPECT_TRUE(view->isVisible());
    view->LoadAd(request);
    // Destroyed while the second load is under way, the view must stay silent: the log keeps its
    // two entries. The object itself lives on through the pointer and can still be asked whether
    // it is visible.
    view->Destroy();
    Frames(3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_FALSE(view->isVisible());
}

} // namespace
