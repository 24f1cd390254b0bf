/*
 * Checks when AdsManager grants an ad, how it answers the request and whether the game resumes
 * afterwards, against an ad SDK whose behaviour is set through Settings(). A test sets the profile
 * and the load or fetch settings, calls StartAds, moves game time on with Frames and Seconds,
 * makes a request and lets the ad run to its end. Outcomes for single shows are queued before the
 * request that uses them. Callbacks are counted or listed, so a second answer fails a test just as
 * a missing one does.
 */
#include "ServicesFixture.h"

#include "engine/core/Time.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/MediationBanner.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/RewardedVideo.h"
#include "framework/audio/AudioAssistant.h"
#include "profile/ItemID.h"
#include "services/AdsManager.h"
#include "services/FirebaseManager.h"

#include <cctype>
#include <ostream>

using engine::Time;
using engine::sdk::FullScreenAd;
using engine::sdk::RewardOrder;
using engine::sdk::ShowOutcome;
using MyGame::AdsManager;

namespace {

// An empty scene to switch to, for the tests that take away the scene a request was made from.
engine::SceneRegistration otherScene("AdsTest.Other", [](engine::Scene&) {});

// GoogleTest allows no spaces or punctuation in parameter names, so only letters and digits are
// kept: "show failed" becomes "showfailed". Two rows of one table must still differ after this.
std::string CaseName(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name;
}

class AdsTest : public servicestest::ServicesTest {
protected:
    // Starts analytics and the ads manager as the start-up does, and lets the first ads load.
    AdsManager& StartAds() {
        // Analytics is added before the ads manager, and both get a frame before Init is called.
        AddManager<FirebaseManager>();
        ads = AddManager<AdsManager>();
        Frames();
        ads->Init();
        Frames(3);
        return *ads;
    }

    // Lets an ad that was asked for come up, run its course and close.
    void RunUntilNoAd() {
        // Both loops are bounded. When no ad comes up, the first gives up after 10 frames and the
        // second ends at once, so this also serves for requests that were refused.
        for (int i = 0; i < 10 && !FullScreenAd::showing(); ++i)
            Frames();
        for (int i = 0; i < 600 && FullScreenAd::showing(); ++i)
            Frames();
        Frames(3);
        // A close without its reward waits this long for a late one.
        Seconds(AdsManager::kLateRewardSeconds);
    }

    // Null until StartAds has run, so each test calls that before it touches the manager.
    AdsManager* ads = nullptr;
};

// How the remote configuration ends up: Never makes the dependencies unavailable, while
// GivesZeroes is a fetch that delivers 0 for both the level gate and the cooldown.
enum class Fetch { Never, Fails, Succeeds, GivesZeroes };

struct GateCase {
    const char* what;
    int level;
    ItemID bought; // an item set to 1 before the request, or PlayingLevel for none
    Fetch fetch;
    // Seconds run at time scale 0, before playedSeconds run at scale 1.
    double pausedSeconds;
    double playedSeconds;
    bool shown;
};

// GoogleTest finds this by argument type and prints the row's text in failure messages instead of
// its raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.what;
}

class InterstitialGate : public AdsTest, public ::testing::WithParamInterface<GateCase> {};

} // namespace

// Each row makes one request. A refused one returns false and has called the fail callback by the
// time it returns; a granted one returns true and calls the success callback once the ad has run.
TEST_P(InterstitialGate, ShowsOnlyPastTheLevelGateAndTheCooldown) {
    const GateCase& c = GetParam();
    switch (c.fetch) {
    case Fetch::Never:
        Settings().dependencyStatus = engine::sdk::DependencyStatus::UnavailableMissing;
        break;
    case Fetch::Fails:
        Settings().fetchOutcome = engine::sdk::FetchOutcome::Failure;
        break;
    case Fetch::Succeeds:
        Settings().remoteValues["level_show_inter"] = "4";
        Settings().remoteValues["time_show_inter"] = "20";
        break;
    case Fetch::GivesZeroes:
        Settings().remoteValues["level_show_inter"] = "0";
        Settings().remoteValues["time_show_inter"] = "0";
        break;
    }
    User& user = User::Instance();
    user.Item(ItemID::PlayingLevel) = c.level;
    // PlayingLevel can stand for "none" because that item already holds the row's level, which a 1
    // written here would overwrite.
    if (c.bought != ItemID::PlayingLevel)
        user.Item(c.bought) = 1;
    StartAds();
    // The fetch runs on a worker thread in real time, while these frames take no time at all.
    Seconds(1);
    // The remote values have to be in before the request, or a row could be judged by the gates
    // that hold before the fetch.
    engine::sdk::RemoteConfig::WaitForFetch();
    if (c.pausedSeconds > 0) {
        Time::timeScale = 0.f;
        // The row with 60 paused seconds plays only about 1 + 5 = 6 s at scale 1, so it stays
        // inside the 30 s cooldown unless paused time were counted.
        Seconds(c.pausedSeconds);
        Time::timeScale = 1.f;
    }
    // This comes on top of the second played above. The 7 s row therefore asks at about 8 s, still
    // under 10, and the 3 s row at about 4 s, still under the held 5.
    Seconds(c.playedSeconds);

    int successes = 0;
    int fails = 0;
    const bool shown = ads->TryToShowInterstitial(
        "endGame", [&] { ++successes; }, [&] { ++fails; });

    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(fails, c.shown ? 0 : 1);
    // The location is recorded for refused requests too.
    EXPECT_EQ(ads->adLocation, "endGame");
    RunUntilNoAd();
    EXPECT_EQ(successes, c.shown ? 1 : 0);
    EXPECT_EQ(Time::timeScale, 1.f);
}

// The rows sit on either side of each limit: level 3 and 30 s built in, 10 s after a failed fetch
// (where level 2 is enough), level 4 and 20 s as fetched, level 1 and 5 s when zeroes are fetched.
// Where the level should be what refuses, the time played is already past the cooldown, and the
// other way round.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialGate,
    ::testing::Values(
        GateCase{"below the built-in level gate", 2, ItemID::PlayingLevel, Fetch::Never, 0, 40, false},
        GateCase{"at the built-in gate after 30 s", 3, ItemID::PlayingLevel, Fetch::Never, 0, 31, true},
        GateCase{"inside the built-in cooldown", 5, ItemID::PlayingLevel, Fetch::Never, 0, 25, false},
        GateCase{"time at scale 0 does not count", 5, ItemID::PlayingLevel, Fetch::Never, 60, 5, false},
        GateCase{"remove ads bought", 5, ItemID::RemoveAds, Fetch::Never, 0, 40, false},
        GateCase{"any purchase made", 5, ItemID::IAP_Count, Fetch::Never, 0, 40, false},
        GateCase{"after a failed fetch: level 2", 2, ItemID::PlayingLevel, Fetch::Fails, 0, 10, true},
        GateCase{"after a failed fetch: inside 10 s", 2, ItemID::PlayingLevel, Fetch::Fails, 0, 7, false},
        GateCase{"below the fetched level gate", 3, ItemID::PlayingLevel, Fetch::Succeeds, 0, 25, false},
        GateCase{"past the fetched gate and cooldown", 4, ItemID::PlayingLevel, Fetch::Succeeds, 0, 20, true},
        GateCase{"a fetched gate of 0 is held to level 1", 0, ItemID::PlayingLevel, Fetch::GivesZeroes, 0, 40,
                 false},
        GateCase{"a fetched cooldown of 0 is held to 5 s", 1, ItemID::PlayingLevel, Fetch::GivesZeroes, 0, 3,
                 false},
        GateCase{"past the held gate and cooldown", 1, ItemID::PlayingLevel, Fetch::GivesZeroes, 0, 5, true}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(AdsTest, AnInterstitialPausesTheGameAndIsReported) {
    // Level 6, with the 31 s below, is past every gate and cooldown in the table above, so the
    // request is granted whichever values are in force.
    User::Instance().Item(ItemID::PlayingLevel) = 6;
    StartAds();
    Seconds(31);
    ASSERT_TRUE(ads->TryToShowInterstitial("endGame"));
    // The flag is already up when the granted request returns; the loop below then waits for the
    // ad itself.
    EXPECT_TRUE(ads->isInterShowing);
    for (int i = 0; i < 10 && !FullScreenAd::showing(); ++i)
        Frames();
    // One more frame, so that the opening has been handled before the pause is checked.
    Frames();
    EXPECT_EQ(Time::timeScale, 0.f);
    EXPECT_TRUE(engine::Debug::Contains("[Inter] OnAdOpenedEvent "));
    RunUntilNoAd();
    EXPECT_FALSE(ads->isInterShowing);
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_TRUE(engine::Debug::Contains("[Inter] OnAdClosedEvent "));
    const auto& received = engine::sdk::Analytics::Received();
    const auto shown =
        std::ranges::find_if(received, [](const auto& r) { return r.name == "Interstitial_show"; });
    ASSERT_NE(shown, received.end());
    EXPECT_EQ(shown->parameters["placement"], "endGame");
    EXPECT_EQ(shown->parameters["level"], 6);
    // The next one waits out a fresh cooldown.
    int fails = 0;
    // More than 31 s have been played since the start, so only a cooldown restarted by the show
    // can refuse this.
    EXPECT_FALSE(ads->TryToShowInterstitial("endGame", {}, [&] { ++fails; }));
    EXPECT_EQ(fails, 1);
}

// A show that fails after the request was granted ends in the fail callback, reloads at once and
// restarts the cooldown.
TEST_F(AdsTest, AnInterstitialThatFailsToShowCallsItsFailCallbackOnce) {
    User::Instance().Item(ItemID::PlayingLevel) = 6;
    ShowOutcome failing;
    failing.showFails = true;
    Settings().interstitial.shows.push_back(failing);
    StartAds();
    Seconds(31);
    int successes = 0;
    int fails = 0;
    ASSERT_TRUE(ads->TryToShowInterstitial(
        "endGame", [&] { ++successes; }, [&] { ++fails; }));
    // The request was granted, so the failure arrives in the frames after it and not inside the
    // call.
    Frames(5);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(ads->isInterShowing);
    EXPECT_FALSE(FullScreenAd::showing());
    EXPECT_TRUE(engine::Debug::Contains("[Inter] OnAdShowFailedEvent ", engine::LogType::Error));
    EXPECT_TRUE(engine::Debug::Contains(" And AdInfo ", engine::LogType::Error));
    EXPECT_TRUE(ads->IsLoadInter()) << "reloaded at once";
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_FALSE(ads->TryToShowInterstitial("endGame", {}, [&] { ++fails; })) << "the cooldown restarted";
    // One call came from the failed show and one from the refused request.
    EXPECT_EQ(fails, 2);
}

TEST_F(AdsTest, AFailedLoadIsRetriedAfterThreeSecondsOfGameTime) {
    Settings().interstitial.loadFailuresBeforeFill = 1;
    StartAds();
    EXPECT_EQ(CountLogs("[Inter] OnAdLoadFailedEvent "), 1);
    EXPECT_FALSE(ads->IsLoadInter());
    Time::timeScale = 0.f;
    // Longer than the three-second wait, so a timer on unscaled time would have reloaded by now.
    Seconds(5);
    EXPECT_FALSE(ads->IsLoadInter()) << "the reload wait runs on game time";
    Time::timeScale = 1.f;
    Seconds(3.2);
    EXPECT_TRUE(ads->IsLoadInter());
}

TEST_F(AdsTest, TheBannerShowsOnlyWhileNothingWasBought) {
    StartAds();
    Frames(3);
    EXPECT_TRUE(engine::sdk::MediationBanner::isDisplayed());
    ads->HideBanner();
    EXPECT_FALSE(engine::sdk::MediationBanner::isDisplayed());
    // The banner is already hidden here, so the last check shows that ShowBanner refuses after a
    // purchase, not that a purchase takes down a visible banner.
    User::Instance().Item(ItemID::RemoveAds) = 1;
    ads->ShowBanner();
    EXPECT_FALSE(engine::sdk::MediationBanner::isDisplayed());
}

TEST_F(AdsTest, NoBannerIsSetUpForAPlayerWhoBought) {
    // Set before StartAds, because what is under test is that the start-up itself loads neither a
    // banner nor an interstitial.
    User::Instance().Item(ItemID::IAP_Count) = 1;
    StartAds();
    Frames(5);
    EXPECT_FALSE(engine::sdk::MediationBanner::isLoaded());
    EXPECT_FALSE(ads->IsLoadInter());
}

namespace {

struct RewardCase {
    const char* what;
    // False queues a show without fill in place of the row's outcome, which is then not used.
    bool available;
    ShowOutcome outcome;
    // Loads another scene while the request is open. Neither callback may run then, so such a row
    // expects 0 successes and 0 fails.
    bool sceneChange;
    int successes;
    int fails;
};

void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.what;
}

ShowOutcome Outcome(RewardOrder order, bool showFails = false, bool duplicateClosed = false) {
    ShowOutcome o;
    o.order = order;
    o.showFails = showFails;
    o.duplicateClosed = duplicateClosed;
    return o;
}

class RewardedOutcome : public AdsTest, public ::testing::WithParamInterface<RewardCase> {};

} // namespace

TEST_P(RewardedOutcome, PaysOnceOnlyAfterTheReward) {
    const RewardCase& c = GetParam();
    auto* audio = AddManager<AudioAssistant>();
    // Registers the one sound that a payout plays, so that its name in the mix buffer can be
    // checked against the payment.
    audio->sounds.push_back({"Rewarded", "", "Rewarded", {engine::AudioClip::Load("Rewarded")}, 0});
    StartAds();
    Frames(3);
    ShowOutcome none;
    none.fill = false;
    Settings().rewarded.shows.push_back(c.available ? c.outcome : none);

    int successes = 0;
    int fails = 0;
    ads->ShowVideoReward(
        AdLocation::Revive, [&] { ++successes; }, [&] { ++fails; });
    for (int i = 0; i < 10 && !FullScreenAd::showing(); ++i)
        Frames();
    // Rows whose ad never comes up skip these checks and go straight to the counts.
    if (FullScreenAd::showing()) {
        Frames();
        EXPECT_EQ(Time::timeScale, 0.f);
        EXPECT_TRUE(ads->isRewardShowing);
    }
    if (c.sceneChange)
        engine::SceneManager::LoadScene("AdsTest.Other");
    RunUntilNoAd();

    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(fails, c.fails);
    if (!c.sceneChange) {
        const bool sounded =
            std::ranges::find(AudioAssistant::mixBuffer, "Rewarded") != AudioAssistant::mixBuffer.end();
        EXPECT_EQ(sounded, c.successes == 1);
    }
    EXPECT_FALSE(ads->isRewardShowing);
    EXPECT_EQ(Time::timeScale, 1.f);
}

// The two rows that close first differ only in what follows. A reward within the late-reward wait
// still pays (1, 0), while silence until the wait is over fails the request (0, 1).
INSTANTIATE_TEST_SUITE_P(
    Table, RewardedOutcome,
    ::testing::Values(
        RewardCase{"reward then close", true, Outcome(RewardOrder::RewardedThenClosed), false, 1, 0},
        RewardCase{"closed before the reward", true, Outcome(RewardOrder::ClosedOnly), false, 0, 1},
        RewardCase{"reward just after the close", true, Outcome(RewardOrder::ClosedThenRewarded), false, 1,
                   0},
        RewardCase{"show failed", true, Outcome(RewardOrder::RewardedThenClosed, true), false, 0, 1},
        RewardCase{"no ad available", false, Outcome(RewardOrder::RewardedThenClosed), false, 0, 1},
        RewardCase{"a duplicate close", true, Outcome(RewardOrder::RewardedThenClosed, false, true), false, 1,
                   0},
        RewardCase{"scene change while showing", true, Outcome(RewardOrder::RewardedThenClosed), true, 0, 0}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(AdsTest, CheatAdsPaysAtOnceWithoutAnAd) {
    User::Instance().Item(ItemID::cheatAds) = 1;
    StartAds();
    int successes = 0;
    ads->ShowVideoReward(AdLocation::Spin, [&] { ++successes; }, {});
    // Checked before any frame has run: the payment happens inside the call.
    EXPECT_EQ(successes, 1);
    Frames(3);
    EXPECT_FALSE(FullScreenAd::showing());
    EXPECT_FALSE(engine::Debug::Contains("___________ videoAds ___________"));
}

TEST_F(AdsTest, ARewardedAdRestartsTheInterstitialCooldown) {
    User::Instance().Item(ItemID::PlayingLevel) = 5;
    StartAds();
    // Level 5 and 35 s would let an interstitial through, so the refusal below can only come from
    // the rewarded ad having restarted the cooldown.
    Seconds(35);
    ads->ShowVideoReward(AdLocation::Revive, {}, {});
    RunUntilNoAd();
    int fails = 0;
    EXPECT_FALSE(ads->TryToShowInterstitial("endGame", {}, [&] { ++fails; }));
    EXPECT_EQ(fails, 1);
}

namespace {

// Records the auctions the SDK opens, as the SDK's own listeners would see them.
struct OpenedAds {
    OpenedAds() {
        engine::sdk::RewardedVideo::opened.AddListener(
            [this](const engine::sdk::AdInfo& i) { ads.push_back(i); });
    }
    // In the order they opened, so index 0 is the first show.
    std::vector<engine::sdk::AdInfo> ads;
};

} // namespace

TEST_F(AdsTest, ASecondRequestWhileAnAdIsPendingFailsAtOnceAndKeepsTheFirst) {
    StartAds();
    Frames(3);
    std::vector<std::string> answers;
    ads->ShowVideoReward(
        AdLocation::ClaimX2, [&] { answers.push_back("first paid"); },
        [&] { answers.push_back("first failed"); });
    ads->ShowVideoReward(
        AdLocation::ClaimX2, [&] { answers.push_back("second paid"); },
        [&] { answers.push_back("second failed"); });
    // No frame has passed yet, so the refusal came from within the second call, while the first
    // request is still waiting for its ad.
    EXPECT_EQ(answers, std::vector<std::string>{"second failed"});
    RunUntilNoAd();
    EXPECT_EQ(answers, (std::vector<std::string>{"second failed", "first paid"}));
    EXPECT_TRUE(ads->LastRewardWasShown());
    ads->ShowVideoReward(AdLocation::Spin, [&] { answers.push_back("third paid"); }, {});
    RunUntilNoAd();
    EXPECT_EQ(answers.back(), "third paid") << "a request after the answer shows its own ad";
}

namespace {

struct LostCloseCase {
    const char* what;
    ShowOutcome outcome;
    int successes;
    int fails;
};

class LostClose : public AdsTest, public ::testing::WithParamInterface<LostCloseCase> {};

void PrintTo(const LostCloseCase& c, std::ostream* os) {
    *os << c.what;
}

// An outcome in the given order whose close is held back by closeDelay seconds.
ShowOutcome Late(RewardOrder order, double closeDelay) {
    ShowOutcome o = Outcome(order);
    o.closeDelaySeconds = closeDelay;
    return o;
}

} // namespace

// An SDK that never reports the close (or reports it far too late) cannot keep the game paused
// or the request unanswered: past the bound the ad counts as closed, and is paid once if earned.
TEST_P(LostClose, EndsTheShowAfterTheBound) {
    const LostCloseCase& c = GetParam();
    StartAds();
    Frames(3);
    Settings().rewarded.shows.push_back(c.outcome);
    int successes = 0;
    int fails = 0;
    ads->ShowVideoReward(
        AdLocation::Revive, [&] { ++successes; }, [&] { ++fails; });
    // The first check falls 5 s before the bound and the next 1 s after it. Before the bound even
    // an earned reward is unpaid, because the payment waits for the close.
    Seconds(AdsManager::kLostCloseSeconds - 5.0);
    EXPECT_EQ(successes + fails, 0);
    EXPECT_TRUE(ads->isRewardShowing);
    EXPECT_EQ(Time::timeScale, 0.f);
    Seconds(6.0);
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(fails, c.fails);
    EXPECT_FALSE(ads->isRewardShowing);
    EXPECT_EQ(Time::timeScale, 1.f);
    EXPECT_EQ(CountLogs("[Video] No close heard for Revive"), 1);
    // The late rows hold their close back for 250 s, so this wait has to carry the run beyond that
    // for the late events to arrive after the answer.
    Seconds(200.0);
    EXPECT_EQ(successes, c.successes) << "the close that comes at last pays nothing more";
    EXPECT_EQ(fails, c.fails);
    EXPECT_EQ(Time::timeScale, 1.f);
}

// What counts is whether the reward was heard before the bound. The first two rows heard it and
// are paid; in the last it would come only after the delayed close, so the request has already
// failed.
INSTANTIATE_TEST_SUITE_P(Table, LostClose,
                         ::testing::Values(LostCloseCase{"a reward and no close",
                                                         Outcome(RewardOrder::RewardedOnly), 1, 0},
                                           LostCloseCase{"a reward and a close much later",
                                                         Late(RewardOrder::RewardedThenClosed, 250), 1, 0},
                                           LostCloseCase{"a close much later with its reward after it",
                                                         Late(RewardOrder::ClosedThenRewarded, 250), 0, 1}),
                         [](const auto& info) { return CaseName(info.param.what); });

// A reward belongs to the show that earned it: one reported for an earlier ad pays nothing now.
TEST_F(AdsTest, ARewardForAnEarlierShowPaysNothing) {
    StartAds();
    Frames(3);
    OpenedAds opened;
    // Neither show earns a reward of its own, so any payment in this test could only come from the
    // event raised by hand below.
    Settings().rewarded.shows.push_back(Outcome(RewardOrder::ClosedOnly));
    Settings().rewarded.shows.push_back(Outcome(RewardOrder::ClosedOnly));
    Settings().rewarded.watchSeconds = 2.0;
    std::vector<std::string> answers;
    ads->ShowVideoReward(
        AdLocation::Spin, [&] { answers.push_back("first paid"); },
        [&] { answers.push_back("first failed"); });
    RunUntilNoAd();
    ads->ShowVideoReward(
        AdLocation::Spin, [&] { answers.push_back("second paid"); },
        [&] { answers.push_back("second failed"); });
    // The second ad has to be open, with its request still unanswered, when the stale reward
    // arrives.
    for (int i = 0; i < 10 && opened.ads.size() < 2; ++i)
        Frames();
    ASSERT_EQ(opened.ads.size(), 2u);
    // The placement is the same for both requests, so only the ad info, taken from the first show,
    // tells that this reward is not the second one's.
    engine::sdk::RewardedVideo::rewarded.Invoke(engine::sdk::AdPlacement{"Spin"}, opened.ads[0]);
    RunUntilNoAd();
    EXPECT_EQ(answers, (std::vector<std::string>{"first failed", "second failed"}));
}

// Callbacks may hold objects of the scene that asked; once it is gone they must not run.
TEST_F(AdsTest, InterstitialCallbacksAreDroppedWithTheirScene) {
    User::Instance().Item(ItemID::PlayingLevel) = 6;
    StartAds();
    Seconds(31);
    int calls = 0;
    ASSERT_TRUE(ads->TryToShowInterstitial(
        "endGame", [&] { ++calls; }, [&] { ++calls; }));
    for (int i = 0; i < 10 && !FullScreenAd::showing(); ++i)
        Frames();
    // The scene goes while the ad is still up. Only the callbacks are dropped: the showing flag
    // and the time scale must still be put back when the ad closes.
    engine::SceneManager::LoadScene("AdsTest.Other");
    RunUntilNoAd();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ads->isInterShowing);
    EXPECT_EQ(Time::timeScale, 1.f);
}
