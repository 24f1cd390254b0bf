/*
 * Plays a garage visit that saves a profile, then lets a C# program read that file under mono and
 * print what it found. The text must match the expected lines exactly. Shell runs both the
 * compiler and the program, and the program and the visit are given the same temporary folder.
 */
#include "framework/DataPersistent.h"

#include "profile/User.h"

#include "support/GarageVisit.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Returns the exit code with normal and error output mixed. It is -1 when the pipe cannot be
// opened or the shell does not exit normally; a missing program gives the shell's own 127.
std::pair<int, std::string> Shell(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return {-1, "cannot start " + command};
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    // pclose waits for the command and returns a wait status, which the macros must unpack to get
    // the exit code.
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

} // namespace

// The platform's BinaryFormatter, through C# copies of the game's records, reads the profile a
// garage visit saved: the car's level and slot, the gold left, and each equipped hero as the very
// entry of its list, with its level, stage and unlock.
TEST(GameProfileInterop, BinaryFormatterReadsWhatTheGarageSaved) {
    railfort::testing::TempDataDir dir;
    const fs::path source =
        fs::path(RAILFORT_TEST_SOURCE_DIR) / "tests" / "interop" / "csharp" / "GameProfile.cs";
    const fs::path program = dir.path() / "railfort.exe";
    auto [built, log] = Shell("mcs -nologo -out:'" + program.string() + "' '" + source.string() + "'");
    ASSERT_EQ(built, 0) << "the interop test needs mono-mcs (scripts/packages/serial.txt)\n" << log;

    // A fatal failure inside the visit only returns from the visit, so this wrapper is needed to
    // stop the test as well.
    ASSERT_NO_FATAL_FAILURE(railfort::testing::RunGarageVisit(dir.path()));
    const fs::path file = DataPersistent::PathOf(User::UserDataPath, true);
    auto [status, output] = Shell("mono '" + program.string() + "' '" + file.string() + "'");
    ASSERT_EQ(status, 0) << output;
    const std::string main = std::to_string(static_cast<int>(ItemID::main));
    const std::string cyclops = std::to_string(static_cast<int>(ItemID::char_cyclops));
    // One comparison of the whole text also catches extra, missing or reordered lines. Entries
    // count from 0, so bot1.entry=2 is the third of its list.
    EXPECT_EQ(output, "car.level=1\n"
                      "car.slot=1\n"
                      "gold=8700\n"
                      "player.entry=0\n"
                      "player.id=" +
                          main +
                          "\n"
                          "player.level=1\n"
                          "player.mucDotPha=1\n"
                          "player.star=2\n"
                          "player.isUnlock=True\n"
                          "player.isUsing=True\n"
                          "bot1.entry=2\n"
                          "bot1.id=" +
                          cyclops +
                          "\n"
                          "bot1.level=2\n"
                          "bot1.mucDotPha=0\n"
                          "bot1.star=1\n"
                          "bot1.isUnlock=True\n"
                          "bot1.isUsing=True\n");
}
