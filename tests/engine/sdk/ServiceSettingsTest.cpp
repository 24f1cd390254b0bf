/*
 * Checks how JSON text becomes service settings, at two levels: FromJson filling a local
 * ServiceSettings, and Services loading files into the settings it hands out by reference. The
 * first two tests read files shipped or laid over them, the middle ones pin down the scripted
 * shows and the errors, and the last covers files that cannot be read. Problems surface both as a
 * false return and as an entry in the engine's debug log, so many tests check the two together.
 * Tests that read the log first turn its echo off.
 */
#include "SdkTest.h"

#include "engine/runtime/RunOptions.h"
#include "engine/sdk/ServiceSettings.h"

using namespace engine::sdk;

namespace {

TEST(ServiceSettingsTest, TheShippedFileLoadsWithoutAProblem) {
    engine::Debug::SetEcho(false);
    ASSERT_TRUE(Services::LoadSettings(""));
    const auto& s = Services::settings();
    EXPECT_FALSE(s.Id("mediationAppKey").empty());
    EXPECT_FALSE(s.Id("appOpenUnit").empty());
    EXPECT_FALSE(s.Id("homeBannerTestUnit").empty());
    EXPECT_EQ(s.rewarded.outcome.order, RewardOrder::RewardedThenClosed);
    EXPECT_TRUE(s.rewarded.outcome.fill);
    EXPECT_EQ(s.consentAnswer, ConsentAnswer::Agree);
    // Remote values are held as text whatever they stand for, so a switch is compared with "false"
    // and not with a bool.
    EXPECT_EQ(s.remoteValues.at("wave_show_maybay"), "2,4");
    EXPECT_EQ(s.remoteValues.at("skip_ads"), "false");
    EXPECT_FALSE(engine::Debug::Contains("Service settings", engine::LogType::Error));
}

// A script names only what it changes: the shipped ids and values stay in force under it.
TEST(ServiceSettingsTest, TheCommandLineFileIsLaidOverTheShippedOne) {
    engine::Debug::SetEcho(false);
    railfort::testing::TempDataDir dir;
    auto file = dir.path() / "script.json";
    ASSERT_TRUE(
        engine::WriteFileAtomic(file, R"({"ads": {"rewarded": {"shows": ["noFill", "closedThenRewarded"]}},
        "remoteConfig": {"values": {"time_show_inter": 45}}})"));
    // This test has no LoadSettings call, so settings() alone must bring the file in, and the path
    // has to be set before it.
    engine::RunOptions::settingsPath = file.string();
    const auto& s = Services::settings();
    ASSERT_EQ(s.rewarded.shows.size(), 2u);
    // Each word becomes a whole outcome: noFill clears fill, and closedThenRewarded sets the
    // order.
    EXPECT_FALSE(s.rewarded.shows[0].fill);
    EXPECT_EQ(s.rewarded.shows[1].order, RewardOrder::ClosedThenRewarded);
    EXPECT_FALSE(s.Id("mediationAppKey").empty());
    EXPECT_EQ(s.rewarded.watchSeconds, 2.0) << "the shipped value";
    // The number 45 in the script reads back as the text "45". The next check finds a neighbouring
    // key intact, so values are merged key by key and the script's object does not replace the
    // whole map.
    EXPECT_EQ(s.remoteValues.at("time_show_inter"), "45");
    EXPECT_EQ(s.remoteValues.at("wave_show_maybay"), "2,4");
    EXPECT_FALSE(engine::Debug::Contains("Service settings", engine::LogType::Error));
    EXPECT_FALSE(engine::Debug::Contains("Service settings", engine::LogType::Warning));
}

TEST(ServiceSettingsTest, ScriptedShowsReadAsWordsOrObjects) {
    // The fields beside "shows" (closedOnly, clicked) form the format's own outcome, and each
    // entry of the list starts from it. An object entry such as {"closeDelaySeconds": 90} may set
    // fields that have no word.
    auto json = nlohmann::json::parse(R"({"ads": {"rewarded": {"order": "closedOnly", "clicked": true,
        "shows": ["noFill", "fill", "showFails", "closedThenRewarded", {"duplicateClosed": true},
                  "rewardedOnly", {"closeDelaySeconds": 90}]}}})");
    ServiceSettings s;
    ASSERT_TRUE(ServiceSettings::FromJson(json, s));
    ASSERT_EQ(s.rewarded.shows.size(), 7u);
    EXPECT_EQ(s.rewarded.shows[5].order, RewardOrder::RewardedOnly);
    EXPECT_EQ(s.rewarded.shows[6].closeDelaySeconds, 90.0);
    EXPECT_FALSE(s.rewarded.shows[0].fill);
    EXPECT_TRUE(s.rewarded.shows[1].fill);
    EXPECT_EQ(s.rewarded.shows[1].order, RewardOrder::ClosedOnly) << "a word keeps the format's other fields";
    EXPECT_TRUE(s.rewarded.shows[1].clicked);
    EXPECT_TRUE(s.rewarded.shows[2].showFails);
    EXPECT_EQ(s.rewarded.shows[3].order, RewardOrder::ClosedThenRewarded);
    EXPECT_TRUE(s.rewarded.shows[4].duplicateClosed);
    // Take uses up the script from the front: it returns entry 0, the noFill one, and the list
    // shrinks from 7 to 6.
    EXPECT_EQ(s.rewarded.Take().fill, false);
    EXPECT_EQ(s.rewarded.shows.size(), 6u);
    s.rewarded.shows.clear();
    EXPECT_EQ(s.rewarded.Take().order, RewardOrder::ClosedOnly) << "past the script, the format's outcome";
}

// One row of the table: a JSON text with a single mistake and where the error must point.
struct BadCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    const char* json;
    // The dotted path that follows "Service settings: " in the log. A mistake in the root has an
    // empty path, which is why the NotAnObject row starts with a space.
    const char* place;
};

class BadSettings : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadSettings, AreReportedWithTheirPlaceAndLeaveTheDefault) {
    engine::Debug::SetEcho(false);
    ServiceSettings s;
    // The return value is false, yet the object stays usable: the checks below read it to show
    // that a refused field was not written.
    EXPECT_FALSE(ServiceSettings::FromJson(nlohmann::json::parse(GetParam().json), s));
    EXPECT_TRUE(engine::Debug::Contains(std::string("Service settings: ") + GetParam().place,
                                        engine::LogType::Error));
    // A fresh object serves as the yardstick, so a changed default needs no change here.
    ServiceSettings defaults;
    EXPECT_EQ(s.rewarded.outcome.order, defaults.rewarded.outcome.order);
    EXPECT_EQ(s.rewarded.loadFailuresBeforeFill, defaults.rewarded.loadFailuresBeforeFill);
    EXPECT_EQ(s.consentAnswer, defaults.consentAnswer);
    EXPECT_EQ(s.fetchOutcome, defaults.fetchOutcome);
    EXPECT_EQ(s.dependencyStatus, defaults.dependencyStatus);
}

// The rows cover unknown words, wrong types, numbers out of range and misspelled keys. List
// entries are counted from zero, as in shows[0]. A remote value may be a number or text, but an
// object such as {"a": 1} is refused under its own key.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSettings,
    ::testing::Values(
        BadCase{"UnknownOrder", R"({"ads": {"rewarded": {"order": "sometimes"}}})", "ads.rewarded.order"},
        BadCase{"NegativeFailures", R"({"ads": {"rewarded": {"loadFailuresBeforeFill": -1}}})",
                "ads.rewarded.loadFailuresBeforeFill"},
        BadCase{"HugeFailures", R"({"ads": {"rewarded": {"loadFailuresBeforeFill": 1e12}}})",
                "ads.rewarded.loadFailuresBeforeFill"},
        BadCase{"TextForBool", R"({"ads": {"rewarded": {"fill": "yes"}}})", "ads.rewarded.fill"},
        BadCase{"UnknownShowWord", R"({"ads": {"rewarded": {"shows": ["maybe"]}}})", "ads.rewarded.shows[0]"},
        BadCase{"ShowsNotAList", R"({"ads": {"rewarded": {"shows": "noFill"}}})", "ads.rewarded.shows"},
        BadCase{"Typo", R"({"ads": {"rewarded": {"fil": false}}})", "ads.rewarded.fil"},
        BadCase{"UnknownAnswer", R"({"consent": {"answer": "maybe"}})", "consent.answer"},
        BadCase{"UnknownStatus", R"({"analytics": {"dependencyStatus": "Fine"}})",
                "analytics.dependencyStatus"},
        BadCase{"UnknownOutcome", R"({"remoteConfig": {"outcome": "later"}})", "remoteConfig.outcome"},
        BadCase{"ObjectAsValue", R"({"remoteConfig": {"values": {"k": {"a": 1}}}})", "remoteConfig.values.k"},
        BadCase{"NegativeLatency", R"({"latency": {"frames": -2}})", "latency.frames"},
        BadCase{"NotAnObject", R"([1, 2])", " must be an object"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServiceSettingsTest, TooManyScriptedShowsAreRefused) {
    engine::Debug::SetEcho(false);
    nlohmann::json shows = nlohmann::json::array();
    for (int i = 0; i < 1001; ++i)
        shows.push_back("noFill");
    ServiceSettings s;
    // The doubled braces matter: nlohmann::json turns a list of pairs that start with a string
    // into an object, so this builds ads.rewarded.shows.
    EXPECT_FALSE(ServiceSettings::FromJson({{"ads", {{"rewarded", {{"shows", shows}}}}}}, s));
    // The list is dropped whole, not cut down to the entries that would fit.
    EXPECT_TRUE(s.rewarded.shows.empty());
}

TEST(ServiceSettingsTest, AnUnreadableFileKeepsTheBuiltInDefaults) {
    engine::Debug::SetEcho(false);
    railfort::testing::TempDataDir dir;
    auto file = dir.path() / "broken.json";
    // The text ends right after a key, so the parser runs out of input.
    ASSERT_TRUE(engine::WriteFileAtomic(file, "{ \"ads\": "));
    EXPECT_FALSE(Services::LoadSettings(file));
    EXPECT_TRUE(engine::Debug::Contains("is not valid JSON", engine::LogType::Error));
    EXPECT_TRUE(Services::settings().rewarded.outcome.fill);
    EXPECT_FALSE(Services::LoadSettings(dir.path() / "missing.json"));
    // The ids come from files alone; the built-in defaults have none, and asking for an unknown id
    // gives an empty string instead of failing.
    EXPECT_TRUE(Services::settings().ids.empty());
    EXPECT_EQ(Services::settings().Id("mediationAppKey"), "");
}

} // namespace
