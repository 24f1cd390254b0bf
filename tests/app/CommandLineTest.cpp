#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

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
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    int status = pclose(pipe);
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
    };
    for (const auto& c : cases) {
        auto file = dir.path() / "script.txt";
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
    EXPECT_EQ(first.rfind("scene ", 0), 0u) << first;
}
