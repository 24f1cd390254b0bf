/*
 * Plays a whole scripted run through a small game component and checks that three records of it
 * agree: what the component saw, what the SDK logged, and what went into the analytics file. The
 * script first gives no fill and then an ad whose reward comes after its close. The component asks
 * twice, so one request is turned away and the other leads to a show, and its callbacks are
 * reported to analytics as they arrive.
 */
#include "SdkTest.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/RewardedVideo.h"

using namespace engine::sdk;

namespace {

// A small client the way a game drives the SDKs: it asks for a rewarded ad at a placement,
// reports the show to analytics and notes every callback.
class RewardClient : public engine::Behaviour {
public:
    // Listens before Init, so that no callback can come before there is someone to note it.
    void Awake() override {
        RewardedVideo::opened.AddListener([this](const AdInfo& i) { Note("opened " + i.placement); });
        RewardedVideo::closed.AddListener([this](const AdInfo& i) { Note("closed " + i.placement); });
        RewardedVideo::rewarded.AddListener(
            [this](const AdPlacement& p, const AdInfo&) { Note("rewarded " + p.name); });
        Mediation::Init(Services::settings().Id("mediationAppKey"), {AdUnit::RewardedVideo});
    }

    // Without an ad the request is only noted; no show is reported. Otherwise the show event is
    // written before "opened", since callbacks wait for a later step.
    void Ask(const std::string& placement) {
        if (!RewardedVideo::IsAvailable()) {
            Note("not available " + placement);
            return;
        }
        RewardedVideo::Show(placement);
        Analytics::LogEvent("rewarded_video_show", {{"level", 3}, {"placement", placement}});
    }

    // Keeps each note in memory and in analytics, so the two orders can be compared.
    void Note(const std::string& what) {
        seen.push_back(what);
        Analytics::LogEvent("ad_callback", {{"what", what}});
    }

    std::vector<std::string> seen;
};

class ScriptedRunTest : public sdktest::SdkTest {};

TEST_F(ScriptedRunTest, NoFillThenFillWithTheRewardAfterTheClose) {
    UseSettings(R"({
        "ids": {"mediationAppKey": "scripted-key"},
        "ads": {"rewarded": {"watchSeconds": 1.0, "shows": ["noFill", "closedThenRewarded"]}}
    })");
    // The settings have to be loaded by now, because Awake reads the app key from them.
    auto* client = engine::GameObject::Create("Ads")->AddComponent<RewardClient>();
    Frames(10);
    client->Ask("Revive");
    // Gives the loader time to try again after the scripted "noFill", so that the second request
    // finds an ad.
    Frames(10);
    client->Ask("Revive");
    // 90 frames are 1.5 s, enough for the ad's one second and the two callbacks after it.
    Frames(90);

    EXPECT_EQ(client->seen, (std::vector<std::string>{"not available Revive", "opened Revive",
                                                      "closed Revive", "rewarded Revive"}));

    std::vector<std::string> sdkLines;
    // The SDK's own lines also show the failed load, which the client has no listener for.
    for (const auto& e : engine::Debug::Captured())
        if (e.message.starts_with("[sdk] rewarded"))
            sdkLines.push_back(e.message);
    EXPECT_EQ(sdkLines, (std::vector<std::string>{
                            "[sdk] rewarded: load failed No Fill", "[sdk] rewarded: opened Revive",
                            "[sdk] rewarded: closed Revive", "[sdk] rewarded: rewarded Revive"}));

    std::vector<std::string> events;
    for (const auto& line : JsonLines("analytics.jsonl")) {
        ASSERT_EQ(line["kind"], "event");
        const auto& p = line["parameters"];
        // Callback events carry their text in "what", show events in "placement"; either one is
        // joined to the event name for the comparison.
        events.push_back(
            line["name"].get<std::string>() + " " +
            (p.contains("what") ? p["what"].get<std::string>() : p["placement"].get<std::string>()));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"ad_callback not available Revive",
                                                "rewarded_video_show Revive", "ad_callback opened Revive",
                                                "ad_callback closed Revive", "ad_callback rewarded Revive"}));
}

} // namespace
