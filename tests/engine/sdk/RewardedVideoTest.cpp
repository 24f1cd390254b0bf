/*
 * Plays scripted rewarded ads and compares the callbacks with the exact sequence expected. Each
 * test hands the ad's settings to a common start, which registers the listeners, initialises
 * mediation and steps a few frames so that a first ad can load. Shows and frames then write their
 * callbacks to one shared log in order of arrival. The cases cover rewards before and after the
 * close, missing and repeated callbacks, early and late closes, failed loads, and the loading of
 * the next ad.
 */
#include "SdkTest.h"

#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/RewardedVideo.h"

using namespace engine::sdk;

namespace {

class RewardedVideoTest : public sdktest::SdkTest {
protected:
    // All listeners write to the same log, so the order between different callbacks is checked
    // along with their number.
    void Listen() {
        RewardedVideo::opened.AddListener(
            [this](const AdInfo& i) { log.push_back("opened " + i.placement); });
        RewardedVideo::closed.AddListener(
            [this](const AdInfo& i) { log.push_back("closed " + i.placement); });
        RewardedVideo::rewarded.AddListener(
            [this](const AdPlacement& p, const AdInfo&) { log.push_back("rewarded " + p.name); });
        RewardedVideo::clicked.AddListener(
            [this](const AdPlacement& p, const AdInfo&) { log.push_back("clicked " + p.name); });
        RewardedVideo::showFailed.AddListener(
            [this](const AdError& e, const AdInfo&) { log.push_back("showFailed " + e.message); });
        RewardedVideo::loadFailed.AddListener(
            [this](const AdError& e) { log.push_back("loadFailed " + e.message); });
    }

    // The order matters: settings before Init, so that the first load already follows the script,
    // and listeners before Init, so that failures of that load are logged too. The text becomes
    // the whole "rewarded" object of the settings.
    void Start(const std::string& rewardedJson) {
        UseSettings(R"({"ads": {"rewarded": )" + rewardedJson + "}}");
        Listen();
        Mediation::Init("key", {AdUnit::RewardedVideo});
        Frames(3);
    }
};

// The second field is the JSON object given to Start, the third the complete log after one show.
struct OrderCase {
    const char* name;
    const char* rewarded;
    std::vector<std::string> expected;
};

class RewardedOrder : public RewardedVideoTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RewardedOrder, ProducesExactlyTheScriptedSequence) {
    Start(GetParam().rewarded);
    ASSERT_TRUE(RewardedVideo::IsAvailable());
    RewardedVideo::Show("Revive");
    // Two seconds for an ad of half a second: the rest is there to catch callbacks that come too
    // often or too late.
    Frames(120);
    EXPECT_EQ(log, GetParam().expected);
    // The ad must leave the screen even in the case where closed is never called.
    EXPECT_FALSE(FullScreenAd::showing());
}

// Keys beside "watchSeconds" apply to the ad in general, while entries in "shows" script single
// shows, either by a name or as an object with the same keys. A failed show gives showFailed
// alone, without opened.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardedOrder,
    ::testing::Values(
        OrderCase{"RewardedThenClosed",
                  R"({"watchSeconds": 0.5})",
                  {"opened Revive", "rewarded Revive", "closed Revive"}},
        OrderCase{"ClosedThenRewarded",
                  R"({"watchSeconds": 0.5, "order": "closedThenRewarded"})",
                  {"opened Revive", "closed Revive", "rewarded Revive"}},
        OrderCase{"ClosedOnly",
                  R"({"watchSeconds": 0.5, "shows": ["closedOnly"]})",
                  {"opened Revive", "closed Revive"}},
        OrderCase{"DuplicateClosed",
                  R"({"watchSeconds": 0.5, "duplicateClosed": true})",
                  {"opened Revive", "rewarded Revive", "closed Revive", "closed Revive"}},
        OrderCase{
            "ClosedThenRewardedThenClosedAgain",
            R"({"watchSeconds": 0.5, "shows": [{"order": "closedThenRewarded", "duplicateClosed": true}]})",
            {"opened Revive", "closed Revive", "rewarded Revive", "closed Revive"}},
        OrderCase{"RewardedOnly",
                  R"({"watchSeconds": 0.5, "shows": ["rewardedOnly"]})",
                  {"opened Revive", "rewarded Revive"}},
        OrderCase{"Clicked",
                  R"({"watchSeconds": 0.5, "clicked": true})",
                  {"opened Revive", "clicked Revive", "rewarded Revive", "closed Revive"}},
        OrderCase{"ShowFails", R"({"shows": ["showFails"]})", {"showFailed Show failed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardedVideoTest, ClosingBeforeTheCountdownEndsGivesNoReward) {
    Start(R"({"watchSeconds": 5.0})");
    RewardedVideo::Show("Spin");
    Frames(10);
    ASSERT_TRUE(FullScreenAd::showing());
    EXPECT_EQ(FullScreenAd::placement(), "Spin");
    // Ten frames use about 0.17 of the 5 seconds, so more than 4 must remain.
    EXPECT_GT(FullScreenAd::secondsLeft(), 4.0);
    FullScreenAd::Close();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"opened Spin", "closed Spin"}));
}

TEST_F(RewardedVideoTest, ALateCloseComesItsDelayAfterTheAdWent) {
    Start(R"({"watchSeconds": 0.5, "shows": [{"order": "closedThenRewarded", "closeDelaySeconds": 30}]})");
    RewardedVideo::Show("Revive");
    Frames(60);
    EXPECT_FALSE(FullScreenAd::showing());
    EXPECT_EQ(log, (std::vector<std::string>{"opened Revive"}));
    // The ad went after about 0.5 s, so its close is due near 30.5 s. These frames bring the total
    // to 1800, or 30 s, just short of it; the 60 after them reach 31 s.
    Frames(29 * 60);
    EXPECT_EQ(log, (std::vector<std::string>{"opened Revive"}));
    Frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"opened Revive", "closed Revive", "rewarded Revive"}));
}

TEST_F(RewardedVideoTest, EveryShowHasAnAuctionOfItsOwn) {
    Start(R"({"watchSeconds": 0.1})");
    std::vector<std::string> auctions;
    // A second listener beside the one from Start; it collects the auction ids, which the log does
    // not hold.
    RewardedVideo::opened.AddListener([&](const AdInfo& i) { auctions.push_back(i.auctionId); });
    RewardedVideo::Show("Revive");
    Frames(30);
    RewardedVideo::Show("Revive");
    Frames(30);
    ASSERT_EQ(auctions.size(), 2u);
    EXPECT_FALSE(auctions[0].empty());
    EXPECT_NE(auctions[0], auctions[1]);
}

TEST_F(RewardedVideoTest, TheCountdownRunsOnUnscaledTimeWhileTheGameIsPaused) {
    Start(R"({"watchSeconds": 1.0})");
    RewardedVideo::Show("Revive");
    Frames(2);
    // Stops scaled time once the ad is open. The countdown of one second needs 60 frames of
    // unscaled time, and the 61 below must be enough to finish it.
    engine::Time::timeScale = 0.f;
    Frames(61);
    EXPECT_EQ(log, (std::vector<std::string>{"opened Revive", "rewarded Revive", "closed Revive"}));
}

TEST_F(RewardedVideoTest, ScriptedLoadFailuresComeBeforeTheFirstFill) {
    Start(R"({"loadFailuresBeforeFill": 2, "retrySeconds": 0.1})");
    EXPECT_FALSE(RewardedVideo::IsAvailable());
    // Two retries 0.1 s apart take about 12 frames. The three frames in Start are too few for
    // them, and 30 are plenty.
    Frames(30);
    EXPECT_TRUE(RewardedVideo::IsAvailable());
    EXPECT_EQ(log, (std::vector<std::string>{"loadFailed Load failed", "loadFailed Load failed"}));
}

TEST_F(RewardedVideoTest, WithoutFillNothingIsEverAvailableAndShowingFails) {
    Start(R"({"fill": false, "retrySeconds": 0.2})");
    Frames(30);
    EXPECT_FALSE(RewardedVideo::IsAvailable());
    RewardedVideo::Show("Revive");
    Frames(1);
    // At least two failed loads, retried every 12 frames, plus the failed show.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "loadFailed No Fill");
    EXPECT_EQ(log.back(), "showFailed No ad ready to show");
}

TEST_F(RewardedVideoTest, TheNextAdLoadsAfterAShow) {
    Start(R"({"watchSeconds": 0.1})");
    RewardedVideo::Show("Revive");
    // Show uses up the loaded ad at once, before any frame has run. The next one then loads
    // without being asked for.
    EXPECT_FALSE(RewardedVideo::IsAvailable());
    Frames(20);
    EXPECT_TRUE(RewardedVideo::IsAvailable());
    RewardedVideo::Show("Spin");
    Frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"opened Revive", "rewarded Revive", "closed Revive",
                                             "opened Spin", "rewarded Spin", "closed Spin"}));
}

TEST_F(RewardedVideoTest, NoAdLoadsBeforeTheSdkIsInitialised) {
    UseSettings("{}");
    Listen();
    // Listeners and frames alone start no load; that takes a successful Init.
    Frames(5);
    EXPECT_FALSE(RewardedVideo::IsAvailable());
    Mediation::Init("", {AdUnit::RewardedVideo});
    Frames(5);
    EXPECT_FALSE(Mediation::initialized());
    EXPECT_TRUE(engine::Debug::Contains("app key is empty", engine::LogType::Error));
}

} // namespace
