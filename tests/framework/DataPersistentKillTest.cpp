#include "framework/DataPersistent.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "support/TempDataDir.h"
#include "tests/engine/serial/ProfileRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using fixture::Profile;

// Goes on from what the file holds and saves a newer profile every frame until it is killed.
[[noreturn]] void SaveUntilKilled() {
    auto saved = DataPersistent::ReadDataExist<Profile>("UserDataPath");
    auto profile = std::make_shared<Profile>(fixture::MakeProfile(8, 40));
    profile->sessionCount = saved ? saved->sessionCount : 0;
    for (;;) {
        ++profile->sessionCount;
        // Files of changing sizes, so a kill can land in a longer write as well as a shorter one.
        profile->names.assign(static_cast<size_t>(profile->sessionCount % 200), "progress");
        DataPersistent::SaveData("UserDataPath", profile);
        engine::Runtime::Step(1.0 / 60);
    }
}

} // namespace

// A player's process killed at any moment of saving: the file is always whole, and never holds an
// older profile than one already read from it.
TEST(DataPersistentKillTest, AKilledSaverLeavesAWholeFileThatNeverGoesBack) {
    railfort::testing::TempDataDir dir;
    engine::Application::SetPersistentDataPath(dir.path());
    engine::Debug::SetEcho(false);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    const auto file = dir.path() / "UserDataPath";
    using Clock = std::chrono::steady_clock;
    // The first saver is left until its profile is on the disk, so there is a state to lose; the
    // time that took (process start and first save) sets the window of the random kills, so that
    // they land before, during and between the writes on slow builds as on fast ones.
    Clock::duration window{};
    int seen = 0;
    int advanced = 0;
    for (int kill = 0; kill < 40; ++kill) {
        const Clock::time_point forked = Clock::now();
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            SaveUntilKilled();
        if (kill == 0) {
            while (!std::filesystem::exists(file) && Clock::now() - forked < std::chrono::seconds(10))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            window = std::min<Clock::duration>(2 * (Clock::now() - forked) + std::chrono::milliseconds(5),
                                               std::chrono::milliseconds(100));
        } else {
            std::uniform_int_distribution<Clock::rep> moment(0, window.count());
            std::this_thread::sleep_until(forked + Clock::duration(moment(random)));
        }
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended on its own";

        std::string bytes;
        ASSERT_TRUE(engine::ReadFile(file, bytes)) << "no file after kill " << kill;
        auto read = engine::serial::Deserialize<Profile>(bytes);
        ASSERT_TRUE(read.ok()) << "kill " << kill << ": " << read.message;
        ASSERT_GE(read.value.sessionCount, seen) << "the file went back after kill " << kill;
        advanced += read.value.sessionCount > seen;
        seen = read.value.sessionCount;
    }
    EXPECT_GE(advanced, 5) << "too few kills landed after a saver had written";
}
