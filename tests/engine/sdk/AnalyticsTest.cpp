/*
 * Checks what the analytics and attribution services record and write, and how the dependency
 * check answers. Calls go in, and the tests read back both the records kept in memory and the JSON
 * lines on disk, which must agree. Analytics and ad revenue go to separate files. The dependency
 * check is run once for each scripted status and has to wait for its frames before it answers.
 */
#include "SdkTest.h"

#include "engine/sdk/Analytics.h"
#include "engine/sdk/Attribution.h"

using namespace engine::sdk;

namespace {

class AnalyticsTest : public sdktest::SdkTest {};

TEST_F(AnalyticsTest, EverythingReceivedIsKeptAndWrittenAsCompleteJsonLines) {
    // Three frames at 60 a second put the game time at 0.05, so a time that was never filled in
    // would be noticed.
    Frames(3);
    Analytics::SetAnalyticsCollectionEnabled(true);
    Analytics::SetUserProperty(Analytics::kUserPropertySignUpMethod, "Google");
    Analytics::SetUserId("device-1");
    Analytics::SetSessionTimeoutDuration(engine::TimeSpan::FromSeconds(1800));
    Analytics::LogEvent(Analytics::kEventLogin);
    Analytics::LogEvent("rewarded_video_show", {{"level", 3}, {"placement", "Revive"}});
    // Quotes, a line break and a backslash must be escaped, or the record would spread over two
    // lines and neither would parse. 1 << 40 doesn't fit in 32 bits, so a narrowed number would
    // show.
    Analytics::LogEvent("quote \"\n\\", {{"text", "line\nbreak \"quoted\""}, {"big", int64_t{1} << 40}});

    auto lines = JsonLines("analytics.jsonl");
    // Seven calls give seven lines: settings such as the user id are recorded like events, in the
    // order of the calls.
    ASSERT_EQ(lines.size(), 7u);
    ASSERT_EQ(Analytics::Received().size(), 7u);
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& l = lines[i];
        const auto& r = Analytics::Received()[i];
        // Exactly kind, name, parameters and gameTime, so a new field in the file has to be added
        // here as well.
        EXPECT_EQ(l.size(), 4u) << l.dump();
        EXPECT_EQ(l["kind"], r.kind);
        EXPECT_EQ(l["name"], r.name);
        // The record in memory goes through text once, so both sides are compared as a reader of
        // the file would see them.
        EXPECT_EQ(l["parameters"], nlohmann::json::parse(r.parameters.dump()));
        EXPECT_DOUBLE_EQ(l["gameTime"].get<double>(), 3.0 / 60.0);
    }
    EXPECT_EQ(lines[0]["kind"], "collectionEnabled");
    EXPECT_EQ(lines[1], nlohmann::json::parse(
                            R"({"kind":"userProperty","name":"sign_up_method","parameters":{"value":"Google"},
                                "gameTime":0.05})"));
    EXPECT_EQ(lines[2]["parameters"]["value"], "device-1");
    EXPECT_EQ(lines[3]["parameters"]["seconds"], 1800.0);
    EXPECT_EQ(lines[4]["name"], "login");
    EXPECT_TRUE(lines[4]["parameters"].empty());
    EXPECT_EQ(lines[5]["parameters"]["level"], 3);
    EXPECT_EQ(lines[5]["parameters"]["placement"], "Revive");
    EXPECT_EQ(lines[6]["name"], "quote \"\n\\");
    EXPECT_EQ(lines[6]["parameters"]["text"], "line\nbreak \"quoted\"");
    EXPECT_EQ(lines[6]["parameters"]["big"], int64_t{1} << 40);
}

TEST_F(AnalyticsTest, InvalidTextIsReplacedRatherThanLosingTheLine) {
    // The byte 0xff never occurs in valid UTF-8, and the JSON library's default dump throws on it.
    // The literal is split because the hex escape would otherwise take in the "b" that follows.
    Analytics::LogEvent("bad", {{"text", std::string("a\xff"
                                                     "b")}});
    auto lines = JsonLines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["name"], "bad");
}

struct StatusCase {
    const char* name;
    const char* status;
    DependencyStatus expected;
};

// Each case starts from the analytics fixture and gets its status text and expected value from the
// table below.
class DependencyCheck : public AnalyticsTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(DependencyCheck, AnswersTheScriptedStatusFromTheStep) {
    UseSettings(std::string(R"({"analytics": {"latency": {"frames": 2}, "dependencyStatus": ")") +
                GetParam().status + "\"}}");
    std::optional<DependencyStatus> got;
    Analytics::CheckAndFixDependenciesAsync([&](DependencyStatus s) { got = s; });
    // With a latency of two frames there must be no answer after the first; it comes with the
    // second. The optional tells "not yet" apart from a status.
    Frames(1);
    EXPECT_FALSE(got);
    Frames(1);
    EXPECT_EQ(got, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DependencyCheck,
    ::testing::Values(StatusCase{"Available", "Available", DependencyStatus::Available},
                      StatusCase{"Missing", "UnavailableMissing", DependencyStatus::UnavailableMissing},
                      StatusCase{"Other", "UnavailableOther", DependencyStatus::UnavailableOther}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsTest, RevenueReportsAreWrittenToTheirOwnFile) {
    AdRevenue mediation{std::string(Attribution::kSourceMediation)};
    mediation.SetRevenue(0.0125, "USD");
    mediation.SetAdRevenueNetwork("simulated");
    mediation.SetAdRevenueUnit("rewarded_video");
    mediation.SetAdRevenuePlacement("Revive");
    Attribution::TrackAdRevenue(mediation);
    // Unit and placement are left unset here, to be checked below.
    AdRevenue appOpen{std::string(Attribution::kSourceMobileAds)};
    appOpen.SetRevenue(1.5, "USD");
    appOpen.SetAdRevenueNetwork("appopenads");
    Attribution::TrackAdRevenue(appOpen);

    auto lines = JsonLines("revenue.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // No frame has run in this test, so the game time is 0.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"source":"mediation_sdk","revenue":0.0125,"currency":"USD",
        "network":"simulated","unit":"rewarded_video","placement":"Revive","gameTime":0.0})"));
    EXPECT_EQ(lines[1]["revenue"], 1.5);
    // A field that was not set is written as empty text and not left out.
    EXPECT_EQ(lines[1]["unit"], "");
    EXPECT_EQ(Attribution::Tracked().size(), 2u);
    // Revenue reports must not turn up among the analytics events.
    EXPECT_TRUE(JsonLines("analytics.jsonl").empty());
}

} // namespace
