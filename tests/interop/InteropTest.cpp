/*
 * Checks the serializer against the platform's BinaryFormatter in both directions, on one fixture
 * profile. One test writes the file with Serialize and lets a C# program judge it; the other lets
 * that program write and compares what Deserialize makes of the bytes. The program is compiled
 * anew for each test, into the folder that also takes the data file.
 */
#include "engine/core/AtomicFile.h"
#include "engine/serial/Serializer.h"
#include "support/TempDataDir.h"
#include "tests/engine/serial/ProfileRecords.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace engine::serial;
using fixture::Profile;
namespace fs = std::filesystem;

namespace {

// Runs a shell command; its exit status and what it printed.
std::pair<int, std::string> Shell(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return {-1, "cannot start " + command};
    char buffer[512];
    // Reads until the end of the output before closing, since a command with more to print than
    // the pipe holds would otherwise be cut off.
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Keeps a path with spaces as one word for the shell. Nothing is escaped, so the path itself must
// hold no single quote.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The platform's BinaryFormatter, through the C# copies of the test records under csharp/.
class Interop : public ::testing::Test {
protected:
    void SetUp() override {
        fs::path source = fs::path(RAILFORT_TEST_SOURCE_DIR) / "tests" / "interop" / "csharp" / "Interop.cs";
        auto [status, output] = Shell("mcs -nologo -out:" + Quoted(Program()) + " " + Quoted(source));
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the program.
        ASSERT_EQ(status, 0) << "the interop test needs mono-mcs (scripts/packages/serial.txt)\n" << output;
    }

    fs::path Program() const { return dir.path() / "railfort.exe"; }

    // The mode goes in unquoted and must be one plain word, here read or write.
    std::pair<int, std::string> Mono(const char* mode, const fs::path& file) const {
        return Shell("mono " + Quoted(Program()) + " " + mode + " " + Quoted(file));
    }

    // The framework makes a new fixture object for each test, so each gets its own folder.
    railfort::testing::TempDataDir dir;
};

} // namespace

TEST_F(Interop, BinaryFormatterReadsEveryFieldOfOurFile) {
    fs::path file = dir.path() / "ours.bin";
    ASSERT_TRUE(engine::WriteFileAtomic(file, Serialize(fixture::MakeProfile())));
    auto [status, output] = Mono("read", file);
    EXPECT_EQ(status, 0) << output;
    // Error output is mixed in, so even a warning printed beside OK fails the test.
    EXPECT_EQ(output, "OK\n");
}

TEST_F(Interop, OurReaderReadsEveryFieldOfBinaryFormattersFile) {
    fs::path file = dir.path() / "theirs.bin";
    auto [status, output] = Mono("write", file);
    ASSERT_EQ(status, 0) << output;
    std::string bytes;
    ASSERT_TRUE(engine::ReadFile(file, bytes));
    auto read = Deserialize<Profile>(bytes);
    ASSERT_TRUE(read.ok()) << read.message;
    const Profile& got = read.value;
    // The C# side wrote its own copy of these values, so a change to the fixture needs the same
    // change there.
    Profile want = fixture::MakeProfile();
    EXPECT_EQ(got.items, want.items);
    EXPECT_EQ(got.tutCompleted, want.tutCompleted);
    EXPECT_EQ(got.sessionCount, want.sessionCount);
    EXPECT_EQ(got.completedTutID, want.completedTutID);
    EXPECT_EQ(got.listBotGun, want.listBotGun);
    EXPECT_EQ(got.gunUsing, want.gunUsing);
    ASSERT_EQ(got.listStarLevel.size(), want.listStarLevel.size());
    for (size_t i = 0; i < want.listStarLevel.size(); ++i) {
        EXPECT_EQ(got.listStarLevel[i].level, want.listStarLevel[i].level);
        EXPECT_EQ(got.listStarLevel[i].starAmount, want.listStarLevel[i].starAmount);
    }
    EXPECT_EQ(got.names, want.names);
    ASSERT_EQ(got.userPlayers.size(), want.userPlayers.size());
    // The first three entries hold objects; the fourth is null and is checked apart below.
    for (size_t i = 0; i < 3; ++i) {
        const fixture::Bot& w = *want.userPlayers[i];
        const fixture::Bot& g = *got.userPlayers[i];
        EXPECT_EQ(g.id, w.id);
        EXPECT_EQ(g.type, w.type);
        EXPECT_EQ(g.name, w.name);
        EXPECT_EQ(g.isUnlock, w.isUnlock);
        EXPECT_EQ(g.price, w.price);
        EXPECT_EQ(g.level, w.level);
        EXPECT_EQ(g.startTime, w.startTime);
        EXPECT_EQ(g.seconds, w.seconds);
        EXPECT_EQ(g.stats, w.stats);
    }
    EXPECT_EQ(got.userPlayers[3], nullptr);
    // Compares pointers, not contents: the player in use must be the very entry of the list, so
    // the reader has to keep shared references and not build a second object.
    EXPECT_EQ(got.userPlayerUsing, got.userPlayers[0]);
    EXPECT_EQ(got.userBot1Using, nullptr);
    EXPECT_TRUE(got.empty.empty());
    EXPECT_EQ(got.dateStartQuest, want.dateStartQuest);
}
