/*
 * Runs the real start-up scene until the game scene is current, then asks the ads manager it
 * created for rewarded ads and checks what the player and the log files got. Settings, the clock
 * and any script must be in place before the start scene loads, because the services read them as
 * they start. Results are judged from three sides: the success and fail callbacks, the captured
 * debug log, and the JSON lines in the test's data folder.
 */
#include "ServicesFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/RemoteConfig.h"
#include "framework/BaseScene.h"
#include "services/AdsManager.h"

namespace {

class StartupServices : public servicestest::ServicesTest {};

} // namespace

// A run as the application opens it, with the shipped settings: analytics is initialised while
// the start-up runs, and a rewarded ad later pays through the ads manager, once.
TEST_F(StartupServices, AStartWritesAnalyticsInOrderAndARewardedAdPaysOnce) {
    engine::Clock::SetFixed(engine::DateTime(2024, 3, 10, 9, 0, 0));
    engine::SceneManager::LoadScene(engine::SceneManager::startScene());
    // Stepping ends as soon as the game scene is current; 1200 frames of 1/60 s cap the wait at 20
    // simulated seconds, and the assert after the loop reports a start that never got there.
    for (int i = 0; i < 1200 && Vardo::Core::BaseScene::currentSceneName != SceneName::GameScene; ++i)
        Frames();
    ASSERT_EQ(Vardo::Core::BaseScene::currentSceneName, SceneName::GameScene);

    std::vector<std::string> lines;
    for (const auto& line : JsonLines("analytics.jsonl"))
        lines.push_back(line["kind"].get<std::string>() + " " + line["name"].get<std::string>());
    const std::vector<std::string> expected{"collectionEnabled analytics_collection",
                                            "userProperty sign_up_method",
                                            "userId user_id",
                                            "sessionTimeout session_timeout",
                                            "event login",
                                            "userProperty days_playing"};
    // The whole list is compared, so a missing, extra or swapped line fails.
    EXPECT_EQ(lines, expected);

    int successes = 0;
    int fails = 0;
    MyGame::AdsManager::Instance()->ShowVideoReward(
        AdLocation::DailyGift, [&] { ++successes; }, [&] { ++fails; });
    // The ad need not open in the frame of the request, so it gets up to ten frames to appear.
    for (int i = 0; i < 10 && !engine::sdk::FullScreenAd::showing(); ++i)
        Frames();
    EXPECT_EQ(engine::sdk::FullScreenAd::placement(), "DailyGift");
    Seconds(5);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(fails, 0);

    const auto analytics = JsonLines("analytics.jsonl");
    // Six start-up lines plus one for the ad make seven; a second show event would make eight.
    ASSERT_EQ(analytics.size(), expected.size() + 1);
    EXPECT_EQ(analytics.back()["name"], "rewarded_video_show");
    EXPECT_EQ(analytics.back()["parameters"]["placement"], "DailyGift");
    const auto revenue = JsonLines("revenue.jsonl");
    EXPECT_TRUE(std::ranges::any_of(revenue, [](const auto& r) { return r["placement"] == "DailyGift"; }));
}

// A settings file scripts the next two rewarded ads: no fill, then an ad whose reward comes just
// after it closed. The first fails, the second pays once, and the logs and analytics.jsonl show
// the sequence.
TEST_F(StartupServices, AScriptedNoFillThenARewardJustAfterTheClosePaysOnce) {
    const auto file = dir.path() / "script.json";
    ASSERT_TRUE(engine::WriteFileAtomic(
        file, R"({"ads": {"rewarded": {"shows": ["noFill", "closedThenRewarded"]}}})"));
    // The script is layered after the base settings are loaded, so that its list of shows is the
    // one in force.
    engine::sdk::Services::LoadSettings({});
    ASSERT_TRUE(engine::sdk::Services::LayerSettings(file));
    engine::Clock::SetFixed(engine::DateTime(2024, 3, 10, 9, 0, 0));
    engine::SceneManager::LoadScene(engine::SceneManager::startScene());
    for (int i = 0; i < 1200 && Vardo::Core::BaseScene::currentSceneName != SceneName::GameScene; ++i)
        Frames();
    ASSERT_EQ(Vardo::Core::BaseScene::currentSceneName, SceneName::GameScene);
    // The fetch's worker logs too; it is done before the log is read.
    engine::sdk::RemoteConfig::WaitForFetch();
    // Drops the start-up's messages, so the log read below covers only the two shows.
    engine::Debug::ClearCaptured();

    std::vector<std::string> results;
    auto* ads = MyGame::AdsManager::Instance();
    // Five seconds, or 300 frames, pass after each request, so the first has failed before the
    // second takes the next scripted entry.
    for (int show = 0; show < 2; ++show) {
        ads->ShowVideoReward(
            AdLocation::Revive, [&] { results.push_back("success"); }, [&] { results.push_back("fail"); });
        Seconds(5);
    }
    EXPECT_EQ(results, (std::vector<std::string>{"fail", "success"}));

    std::vector<std::string> video;
    // Each message is cut just after its first "Event", which drops any details behind the event
    // name. Without that word, npos + 5 wraps round to 4 and leaves "[Vid", which matches no
    // expected entry.
    for (const auto& e : engine::Debug::Captured())
        if (e.message.starts_with("[Video] "))
            video.push_back(e.message.substr(0, e.message.find("Event") + 5));
    EXPECT_EQ(video, (std::vector<std::string>{"[Video] OnAdLoadFailedEvent", "[Video] OnAdOpenedEvent",
                                               "[Video] OnAdClosedEvent", "[Video] OnAdRewardedEvent"}));

    const auto analytics = JsonLines("analytics.jsonl");
    // The name is tested first, so the parameters are looked up only on show events; operator[] on
    // a const json object requires the key to exist.
    const auto shows = std::ranges::count_if(analytics, [](const auto& line) {
        return line["name"] == "rewarded_video_show" && line["parameters"]["placement"] == "Revive";
    });
    EXPECT_EQ(shows, 1) << "only the filled ad is shown";
    EXPECT_EQ(engine::Time::timeScale, 1.f);
}
