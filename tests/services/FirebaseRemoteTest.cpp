#include "ServicesFixture.h"

#include "engine/sdk/RemoteConfig.h"
#include "profile/ItemID.h"
#include "services/FirebaseRemote.h"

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
        for (int i = 0; i < 120 && !RemoteConfig::fetchRunning() && !remote->FetchDone; ++i)
            Frames();
        RemoteConfig::WaitForFetch();
    }

    std::shared_ptr<FirebaseRemote> remote = std::make_shared<FirebaseRemote>();
};

struct OutcomeCase {
    const char* what;
    FetchOutcome outcome;
    std::vector<const char*> lines;
    bool isInit;
};

void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.what;
}

class FetchOutcomes : public RemoteTest, public ::testing::WithParamInterface<OutcomeCase> {};

} // namespace

TEST_F(RemoteTest, TheDefaultsAreRegisteredInOrder) {
    ASSERT_EQ(remote->defaults.size(), 20u);
    EXPECT_EQ(remote->defaults.front().first, "level_show_inter");
    EXPECT_EQ(remote->defaults[17].first, "wave_show_inter");
    EXPECT_EQ(remote->defaults.back().first, "wave_show_maybay");
    EXPECT_EQ(remote->defaults[10].second.text, Settings().Id("storeId"));
}

TEST_F(RemoteTest, TheGettersGiveTheirFallbacksUntilTheFetchSucceeded) {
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
    EXPECT_FALSE(remote->isShowAOA());
    EXPECT_EQ(remote->WaitAOA(), 6) << "a text that is no number gives the fallback";
    EXPECT_EQ(remote->LevelWaveShowInter(), 5) << "64-bit values keep their low 32 bits";
    EXPECT_TRUE(remote->GetShowSkill()) << "a key the server lacks reads its registered default";
}

// The continuation runs on the SDK's worker thread: once it has returned, the flags it set are
// there without another frame on the main thread.
TEST_F(RemoteTest, TheFetchCompletesOnItsWorkerThread) {
    Settings().fetchDelay = {0, 0.0};
    remote->FetchDataAsync();
    EXPECT_FALSE(remote->FetchDone);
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
    EXPECT_EQ(remote->GetWaveShowInter(), c.list) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, RemoteList,
                         ::testing::Values(ListCase{"1, 3,5", std::vector<int>{1, 3, 5}},
                                           ListCase{"", std::nullopt}, ListCase{" 8 ", std::vector<int>{8}},
                                           ListCase{"1,,2", std::nullopt}, ListCase{"2,four", std::nullopt}));

TEST_F(RemoteTest, TheMayBayListFallsBackToItsDefault) {
    EXPECT_EQ(remote->GetWaveShowMayBay(), (std::vector<int>{2, 4}));
    EXPECT_EQ(remote->GetWaveShowInter(), std::nullopt);
}
