/*
 * Runs the built game as a child process and judges it from outside: by its exit status, its
 * printed output and the files it leaves behind. Each test makes a temporary data folder, usually
 * writes a script or settings file into it, calls RunGame and then inspects the results. Status 0
 * is a finished run and 2 a rejected script or option. RunGame blocks until the game ends, so the
 * files can be read as soon as it returns.
 */
#include "engine/core/Application.h"
#include "framework/DataPersistent.h"
#include "profile/User.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// The exit code, or -1 when the command did not exit normally, which can match neither 0 nor 2.
struct RunResult {
    int status;
    std::string output;
};

// Runs the game's executable headless with these arguments; stdout and stderr together.
RunResult RunGame(const std::string& args) {
    std::string command = std::string(RAILFORT_BINARY) + " --headless " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    // Reads to the end of the output before pclose, because a child that fills an undrained pipe
    // would block. fread returns 0 at the end, which stops the loop.
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    int status = pclose(pipe);
    // pclose returns a wait status rather than the exit code, so it has to be unpacked first.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

} // namespace

TEST(CommandLine, TenHeadlessFramesExitCleanly) {
    railfort::testing::TempDataDir dir;
    auto r = RunGame("--frames 10 --seed 1 --data-dir " + dir.path().string());
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST(CommandLine, ScriptErrorsStopTheRunWithStatusTwo) {
    railfort::testing::TempDataDir dir;
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"wait 0.1\ntap Nowhere/Button\n", "script line 2: no object matches 'Nowhere/Button'"},
        {"# comment\nfly away\n", "script line 2: unknown command 'fly'"},
        {"drag 1 2 3\n", "script line 1: drag needs X0 Y0 X1 Y1 SECONDS"},
        {"wait 1\nclock tomorrow\n", "script line 2: clock needs a local time like 2026-01-02T00:00:00"},
        {"clock +1w\n", "script line 1: clock needs a local time"},
        {"hash\n", "script line 1: hash needs a file name"},
    };
    for (const auto& c : cases) {
        auto file = dir.path() / "script.txt";
        // The temporary stream truncates the previous case's script and closes at the end of the
        // statement, so the text is on disk before the game starts.
        std::ofstream(file) << c.script;
        auto r = RunGame("--data-dir " + dir.path().string() + " --script " + file.string());
        EXPECT_EQ(r.status, 2) << c.script;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST(CommandLine, DumpWritesTheActiveHierarchy) {
    railfort::testing::TempDataDir dir;
    auto file = dir.path() / "script.txt";
    auto dump = dir.path() / "tree.txt";
    std::ofstream(file) << "frames 2\ndump " << dump.string() << "\nquit\n";
    auto r = RunGame("--data-dir " + dir.path().string() + " --script " + file.string());
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dump);
    std::string first;
    std::getline(in, first);
    // rfind with position 0 can only match at the very start, which makes this a prefix test.
    EXPECT_EQ(first.rfind("scene ", 0), 0u) << first;
}

namespace {

// "kind name" of every line of a JSON-lines file in the data folder.
std::vector<std::string> KindsAndNames(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a malformed line gives a discarded value that is not an
        // object. The line then fails the expectation and is skipped, and the remaining lines are
        // still read.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(json.is_object()) << line;
        if (json.is_object())
            lines.push_back(json["kind"].get<std::string>() + " " + json["name"].get<std::string>());
    }
    return lines;
}

} // namespace

// Analytics starts while the start-up runs: its initialisation, then the login event, then what the
// start-up itself reports (the day counters).
TEST(CommandLine, AHeadlessStartWritesAnalyticsInOrder) {
    railfort::testing::TempDataDir dir;
    auto r = RunGame("--seconds 8 --seed 1 --data-dir " + dir.path().string());
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<std::string> expected{"collectionEnabled analytics_collection",
                                            "userProperty sign_up_method",
                                            "userId user_id",
                                            "sessionTimeout session_timeout",
                                            "event login",
                                            "userProperty days_playing"};
    // Comparing whole lists means that a missing, an extra or a reordered entry each fails the
    // test.
    EXPECT_EQ(KindsAndNames(dir.path() / "analytics.jsonl"), expected) << r.output;
}

// A settings file that names only the consent answer keeps everything else as shipped: the
// start-up moves on past the failed consent and the mediation SDK still starts.
TEST(CommandLine, ASettingsFileChangesOnlyWhatItNames) {
    railfort::testing::TempDataDir dir;
    auto settings = dir.path() / "services.json";
    std::ofstream(settings) << R"({"consent": {"answer": "infoError"}})";
    auto dump = dir.path() / "tree.txt";
    auto script = dir.path() / "script.txt";
    std::ofstream(script) << "wait 8\ndump " << dump.string() << "\nquit\n";
    auto r = RunGame("--seed 1 --data-dir " + dir.path().string() + " --settings " + settings.string() +
                     " --script " + script.string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[error] Consent information could not be fetched"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Mediation SDK OnInitializationCompleted"), std::string::npos) << r.output;
    // This text must be absent: npos means that it was not found.
    EXPECT_EQ(r.output.find("AOA open game"), std::string::npos) << "a consent error is no consent";
    std::ifstream in(dump);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "scene GameScene");
}

// The wall clock the start-up reads: --clock sets where it starts, the script's clock command sets
// or moves it, and a seeded headless run without either starts at one fixed instant. The start-up
// keeps the day of the year in the profile.
TEST(CommandLine, TheClockOptionAndCommandSetTheDateTheGameSees) {
    struct Case {
        const char* args;
        const char* script;
        int dayOfYear;
    } cases[] = {
        {"--seed 1 --clock 2026-02-01T10:00:00", "", 32},
        {"--clock 2026-02-01T23:59:59", "", 33}, // it runs on with the game's time: midnight passes
        {"--seed 1", "", 1},
        {"--seed 1", "clock 2026-03-01T10:00:00\n", 60},
        {"--seed 1 --clock 2026-02-01T10:00:00", "clock +1d\nclock +2h\n", 33},
    };
    for (const auto& c : cases) {
        // A new folder for each case keeps the day saved by one run out of the next.
        railfort::testing::TempDataDir dir;
        auto script = dir.path() / "script.txt";
        std::ofstream(script) << c.script << "wait 12\nquit\n";
        auto r = RunGame(std::string(c.args) + " --data-dir " + dir.path().string() + " --script " +
                         script.string());
        ASSERT_EQ(r.status, 0) << c.args << "\n" << r.output;
        // Points this process at the folder the child wrote to, so that ReadDataExist loads that
        // run's profile.
        engine::Application::SetPersistentDataPath(dir.path());
        const auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
        ASSERT_TRUE(profile) << c.args;
        EXPECT_EQ(profile->items.at(ItemID::day_of_year), c.dayOfYear) << c.args << " / " << c.script;
    }
}

TEST(CommandLine, AClockThatIsNoLocalTimeStopsTheRunWithStatusTwo) {
    railfort::testing::TempDataDir dir;
    // A day that does not exist, a time with a UTC suffix, and text that is no date at all.
    for (const char* clock : {"2026-02-30T10:00:00", "2026-02-01T10:00:00Z", "soon"}) {
        auto r = RunGame(std::string("--frames 1 --clock ") + clock + " --data-dir " + dir.path().string());
        EXPECT_EQ(r.status, 2) << clock;
        EXPECT_NE(r.output.find("is not a local time like 2026-01-02T09:00:00"), std::string::npos)
            << r.output;
    }
}
