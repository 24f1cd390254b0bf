/*
 * Checks the remote settings: their registered defaults, the fetch from the server with its
 * possible outcomes, and the getters that turn server text into numbers, switches and lists. A
 * test usually fills Settings().remoteValues, calls Fetch and then reads the getters, which answer
 * from fallbacks until a fetch has succeeded. Two flags tell the states apart: FetchDone says that
 * the fetch has ended, IsInit that it ended well. Numbers out of range and text that cannot be
 * read have rules of their own, tested here case by case.
 */
#include "ServicesFixture.h"

#include "engine/sdk/RemoteConfig.h"
#include "profile/ItemID.h"
#include "services/FirebaseRemote.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>

using engine::sdk::FetchOutcome;
using engine::sdk::RemoteConfig;

namespace {

class RemoteTest : public servicestest::ServicesTest {
protected:
    // Fetches as the analytics start does and waits for the worker thread to finish.
    void Fetch() {
        remote->FetchDataAsync();
        // The fetch may need some frames to start. FetchDone is tested as well, because a quick
        // worker can finish before the loop ever sees it running; the limit of 120 frames keeps a
        // fetch that never starts from hanging the test.
        for (int i = 0; i < 120 && !RemoteConfig::fetchRunning() && !remote->FetchDone; ++i)
            Frames();
        RemoteConfig::WaitForFetch();
    }

    // GoogleTest builds a new fixture for each test, so every test begins with settings that were
    // never fetched.
    std::shared_ptr<FirebaseRemote> remote = std::make_shared<FirebaseRemote>();
};

// The text in what is also used unchanged as the test name, so it must be one word of letters,
// digits or underscores and differ from the other rows.
struct OutcomeCase {
    const char* what;
    FetchOutcome outcome;
    std::vector<const char*> lines;
    // True for success alone; FetchDone is expected to be true after every outcome in the table.
    bool isInit;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.what;
}

class FetchOutcomes : public RemoteTest, public ::testing::WithParamInterface<OutcomeCase> {};

} // namespace

namespace {

std::string Text(bool value) {
    return value ? "true" : "false";
}

// Keeps a missing list apart from an empty one: nullopt gives "none", an empty list gives "", and
// {2, 4} gives "2,4".
std::string Text(const std::optional<std::vector<int>>& list) {
    if (!list)
        return "none";
    std::string text;
    for (int value : *list)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

// One registered default next to what its getter answers before a fetch. The two can differ:
// skip_ads is registered as "true", yet its getter gives false, and show_aoa_level is a number
// that its getter turns into a yes or no.
struct DefaultRow {
    const char* key;
    std::string defaultText;
    // The named getter (none for a key without one) and its answer before any fetch, as text.
    std::function<std::string(const FirebaseRemote&)> getter;
    // Must match the text form of the getter's type: std::to_string writes a float with six
    // decimals, so 10 is "10.000000". It is empty for a row without a getter.
    std::string fallback;
};

} // namespace

TEST_F(RemoteTest, TheDefaultsAreRegisteredInOrder) {
    const std::string store = Settings().Id("storeId");
    // The rows are compared by index, so a new default has to be inserted here at the same place
    // as in the registration.
    const std::vector<DefaultRow> rows{
        {"level_show_inter", "2", [](const auto& r) { return std::to_string(r.GetInterFromLevel()); }, "2"},
        {"android_version", "0", [](const auto& r) { return r.GetVersion(); }, "0"},
        {"ios_version", "0", {}, ""},
        {"android_version_description", "Fix Bug", [](const auto& r) { return r.GetVersionDescription(); },
         "Fix Bug"},
        {"ios_version_description", "Fix Bug", {}, ""},
        {"android_force_update", "false", [](const auto& r) { return Text(r.GetForceUpdate()); }, "false"},
        {"ios_force_update", "false", {}, ""},
        {"time_show_inter", "10", [](const auto& r) { return std::to_string(r.GetTimeShowInter()); },
         "10.000000"},
        {"show_aoa_level", "-1", [](const auto& r) { return Text(r.isShowAOA()); }, "true"},
        {"app_id", "app_id", {}, ""},
        {"app_id_android", store, [](const auto& r) { return r.GetAppID(); }, store},
        {"wait_aoa", "6", [](const auto& r) { return std::to_string(r.WaitAOA()); }, "6"},
        {"show_skill", "true", [](const auto& r) { return Text(r.GetShowSkill()); }, "true"},
        {"show_bonus_level", "true", [](const auto& r) { return Text(r.GetShowBonusLevel()); }, "true"},
        {"check_internet", "false", [](const auto& r) { return Text(r.GetCheckInternet()); }, "false"},
        {"test_iap", "false", [](const auto& r) { return Text(r.GetTestIAP()); }, "false"},
        {"skip_ads", "true", [](const auto& r) { return Text(r.GetSkipADS()); }, "false"},
        {"wave_show_inter", "", [](const auto& r) { return Text(r.GetWaveShowInter()); }, "none"},
        {"level_wave_show_inter", "3", [](const auto& r) { return std::to_string(r.LevelWaveShowInter()); },
         "3"},
        {"wave_show_maybay", "2,4", [](const auto& r) { return Text(r.GetWaveShowMayBay()); }, "2,4"},
    };
    // Stops the test on a different count, since the loop would otherwise index past the end of
    // the shorter list.
    ASSERT_EQ(remote->defaults.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(remote->defaults[i].first, rows[i].key);
        EXPECT_EQ(remote->defaults[i].second.text, rows[i].defaultText);
        // An empty std::function tests as false, and calling it would throw, so rows without a
        // getter compare "" with "".
        EXPECT_EQ(rows[i].getter ? rows[i].getter(*remote) : "", rows[i].fallback);
    }
}

// A server text outside the allowed range and the limit that the getter must return for it.
struct BoundCase {
    const char* key;
    const char* server;
    std::function<int(const FirebaseRemote&)> read;
    int expected;
};

// A server value the game cannot live with is held to its range, with one line however often it is read.
TEST_F(RemoteTest, ServerNumbersAreHeldToTheirRanges) {
    // Values under the range rise to its lower limit and values over it drop to the upper one: 0
    // seconds becomes 5, and a wait of 100000 becomes 30.
    const std::vector<BoundCase> cases{
        {"time_show_inter", "0", [](const auto& r) { return static_cast<int>(r.GetTimeShowInter()); }, 5},
        {"level_show_inter", "-3", [](const auto& r) { return r.GetInterFromLevel(); }, 1},
        {"wait_aoa", "100000", [](const auto& r) { return r.WaitAOA(); }, 30},
        {"level_wave_show_inter", "0", [](const auto& r) { return r.LevelWaveShowInter(); }, 1},
    };
    for (const BoundCase& c : cases)
        Settings().remoteValues[c.key] = c.server;
    Settings().remoteValues["show_aoa_level"] = "-50";
    User::Instance().Item(ItemID::PlayingLevel) = 0;
    Fetch();
    ASSERT_TRUE(remote->IsInit);
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(*remote), c.expected);
        // The second read must give the same held value without logging again, which the count of
        // 1 below proves.
        EXPECT_EQ(c.read(*remote), c.expected);
        EXPECT_EQ(CountLogs(std::string("Remote value ") + c.key + " " + c.server + " is outside "), 1);
    }
    // The -50 is held to -1, the value that lets every level through, so level 0 passes.
    EXPECT_TRUE(remote->isShowAOA());
    EXPECT_EQ(CountLogs("Remote value show_aoa_level -50 is outside -1..10000: -1 is used"), 1);
    EXPECT_EQ(CountLogs("Remote value time_show_inter 0 is outside 5..3600: 5 is used"), 1);
}

TEST_F(RemoteTest, TheGettersGiveTheirFallbacksUntilTheFetchSucceeded) {
    // The values are already on the server side here, but the getters must not see them before
    // Fetch has run.
    Settings().remoteValues = {{"time_show_inter", "25"}, {"level_show_inter", "7"},
                               {"skip_ads", "true"},      {"show_aoa_level", "3"},
                               {"wait_aoa", "later"},     {"level_wave_show_inter", "4294967301"}};
    EXPECT_EQ(remote->GetTimeShowInter(), 10.f);
    EXPECT_EQ(remote->GetInterFromLevel(), 2);
    EXPECT_TRUE(remote->isShowAOA()) << "-1 lets every level through";

    Fetch();
    ASSERT_TRUE(remote->FetchDone);
    ASSERT_TRUE(remote->IsInit);
    EXPECT_EQ(remote->GetTimeShowInter(), 25.f);
    EXPECT_EQ(remote->GetInterFromLevel(), 7);
    EXPECT_FALSE(remote->GetSkipADS()) << "the switch is off whatever the server says";
    // The server's 3 has replaced the default of -1, so the level now counts and the ad is held
    // back.
    EXPECT_FALSE(remote->isShowAOA());
    EXPECT_EQ(remote->WaitAOA(), 6) << "a text that is no number gives the fallback";
    // 4294967301 is 2^32 + 5, so the low 32 bits are 5. That lies within the range and is returned
    // as it is.
    EXPECT_EQ(remote->LevelWaveShowInter(), 5) << "64-bit values keep their low 32 bits";
    EXPECT_TRUE(remote->GetShowSkill()) << "a key the server lacks reads its registered default";
}

// The continuation runs on the SDK's worker thread: once it has returned, the flags it set are
// there without another frame on the main thread.
TEST_F(RemoteTest, TheFetchCompletesOnItsWorkerThread) {
    Settings().fetchDelay = {0, 0.0};
    remote->FetchDataAsync();
    EXPECT_FALSE(remote->FetchDone);
    // FetchDataAsync alone does not finish the fetch; this single step of the services lets it
    // run. No Frames call follows, so the flags checked below cannot come from later work on the
    // main thread.
    engine::sdk::Services::Step();
    RemoteConfig::WaitForFetch();
    EXPECT_TRUE(remote->FetchDone);
    EXPECT_TRUE(remote->IsInit);
    EXPECT_TRUE(engine::Debug::Contains("Remote data loaded and ready (last fetch time "));
}

TEST_P(FetchOutcomes, AreLoggedAndEndTheFetch) {
    const OutcomeCase& c = GetParam();
    Settings().fetchOutcome = c.outcome;
    Fetch();
    // A failed, throttled, pending or canceled fetch must set this flag too, or code waiting for
    // the end of the fetch would wait forever.
    EXPECT_TRUE(remote->FetchDone);
    EXPECT_EQ(remote->IsInit, c.isInit);
    for (const char* line : c.lines)
        EXPECT_TRUE(engine::Debug::Contains(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FetchOutcomes,
    ::testing::Values(
        OutcomeCase{
            "success", FetchOutcome::Success, {"Fetch completed successfully!", "Remote data loaded"}, true},
        OutcomeCase{"failure",
                    FetchOutcome::Failure,
                    {"Fetch encountered an error.", "Fetch failed for unknown reason"},
                    false},
        OutcomeCase{"throttled",
                    FetchOutcome::Throttled,
                    {"Fetch encountered an error.", "Fetch throttled until "},
                    false},
        OutcomeCase{"pending", FetchOutcome::Pending, {"Latest Fetch call still pending."}, false},
        OutcomeCase{"canceled", FetchOutcome::Canceled, {"Fetch canceled."}, false}),
    [](const auto& info) { return std::string(info.param.what); });

namespace {

// A server text and the list expected from it, where nullopt means that no list could be read.
struct ListCase {
    const char* text;
    std::optional<std::vector<int>> list;
};

class RemoteList : public RemoteTest, public ::testing::WithParamInterface<ListCase> {};

} // namespace

TEST_P(RemoteList, ReadsTheServerText) {
    const ListCase& c = GetParam();
    Settings().remoteValues["wave_show_inter"] = c.text;
    Fetch();
    ASSERT_TRUE(remote->IsInit);
    // Compares the optionals themselves, so a missing list is not taken for an empty one.
    EXPECT_EQ(remote->GetWaveShowInter(), c.list) << '"' << c.text << '"';
}

// Spaces around a number are accepted, but one bad part discards the whole list: "2,four" gives
// nothing rather than {2}.
INSTANTIATE_TEST_SUITE_P(Table, RemoteList,
                         ::testing::Values(ListCase{"1, 3,5", std::vector<int>{1, 3, 5}},
                                           ListCase{"", std::nullopt}, ListCase{" 8 ", std::vector<int>{8}},
                                           ListCase{"1,,2", std::nullopt}, ListCase{"2,four", std::nullopt}));

// Without a fetch both getters read their registered defaults: "2,4" gives {2, 4}, while the empty
// text of wave_show_inter gives no list.
TEST_F(RemoteTest, TheMayBayListFallsBackToItsDefault) {
    EXPECT_EQ(remote->GetWaveShowMayBay(), (std::vector<int>{2, 4}));
    EXPECT_EQ(remote->GetWaveShowInter(), std::nullopt);
}
