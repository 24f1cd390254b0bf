#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using railfort::testing::ReadAll;

// The part lines of a hash file, by part name.
std::map<std::string, std::string> Parts(const std::string& hash) {
    std::map<std::string, std::string> parts;
    std::istringstream in(hash);
    for (std::string name, digest; in >> name >> digest;)
        parts[name] = digest;
    return parts;
}

// A headless start-up on a fresh data folder that writes a hash every half second for 12 s (and
// whatever `before` adds first); the hash texts in order.
std::vector<std::string> RunHashing(const std::string& args, const std::string& before = "") {
    railfort::testing::TempDataDir dir;
    const auto script = dir.path() / "script.txt";
    {
        std::ofstream out(script);
        out << before;
        for (int i = 0; i < 24; ++i)
            out << "wait 0.5\nhash " << (dir.path() / ("hash" + std::to_string(i))).string() << '\n';
    }
    const auto log = dir.path() / "log.txt";
    const std::string command = std::string("'") + RAILFORT_BINARY + "' --headless " + args +
                                " --data-dir '" + dir.path().string() + "' --script '" + script.string() +
                                "' > '" + log.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadAll(log);
    std::vector<std::string> hashes;
    for (int i = 0; i < 24; ++i)
        hashes.push_back(ReadAll(dir.path() / ("hash" + std::to_string(i))));
    hashes.push_back(ReadAll(dir.path() / "device_id"));
    return hashes;
}

} // namespace

// The same seed and script give the same run, frame for frame: through the loading, the services'
// start (the remote configuration lands on its worker thread mid-way) and into the game scene.
TEST(ReplayScenario, TwoSeededStartUpsGiveOneHashAtEveryStep) {
    const auto first = RunHashing("--seed 3");
    const auto second = RunHashing("--seed 3");
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], second[i]) << "step " << i;
    const auto parts = Parts(first[23]);
    for (const char* name : {"clocks", "profile", "random", "scenes", "state"})
        EXPECT_TRUE(parts.contains(name)) << name << " in\n" << first[23];
    EXPECT_NE(first[0], first[23]);
}

TEST(ReplayScenario, AnotherSeedOrAnotherScriptGivesAnotherHash) {
    const auto base = Parts(RunHashing("--seed 3")[23]);
    const auto otherSeed = Parts(RunHashing("--seed 4")[23]);
    EXPECT_NE(otherSeed.at("random"), base.at("random"));
    EXPECT_NE(otherSeed.at("state"), base.at("state"));
    // Another date reaches the profile's day counter.
    const auto otherDate = Parts(RunHashing("--seed 3", "clock 2026-06-01T10:00:00\n")[23]);
    EXPECT_NE(otherDate.at("profile"), base.at("profile"));
    EXPECT_NE(otherDate.at("state"), base.at("state"));
    const auto later = Parts(RunHashing("--seed 3", "frames 1\n")[23]);
    EXPECT_NE(later.at("clocks"), base.at("clocks"));
    EXPECT_NE(later.at("state"), base.at("state"));
}
