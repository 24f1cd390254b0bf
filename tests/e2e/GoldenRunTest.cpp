#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using railfort::testing::ReadAll;
using railfort::testing::RunGame;

// One scripted headless run per mode, from a first start on a fixed seed and clock, ending in the
// game's state digest. A change of battle behaviour changes the digests: renew them on purpose with
// scripts/golden, in the commit that changes the behaviour.
constexpr const char* kTutorial = "wait 17\ndrag 900 700 1000 760 0.3\nwait 4\n"
                                  "tap Canvas/PlayingPanelController/parentBooster/slot0/ButtonBoosterVip\n";
constexpr const char* kClaimAndHome = "wait 24\ntap PopupManager/PopupGameWin/Panel/btnClaim\nwait 25\n";

std::string Aimed(int drags) {
    std::string out;
    for (int i = 0; i < drags; ++i)
        out += "wait 5\ndrag 1200 700 1300 760 0.3\n";
    return out;
}

// "tutorial": the first-run battle, aimed at the walkers and won with the drone, claimed, home.
// "campaign": the campaign's second level from the home face: the set-up's trial hero declined,
// the first card, auto-play, won, claimed, home.
const char* const kRuns[] = {"tutorial", "campaign"};

std::string ScriptOf(const std::string& name) {
    if (name == "tutorial")
        return kTutorial + Aimed(12) + kClaimAndHome;
    return std::string(kTutorial) + "wait 2\nbattle win\n" + kClaimAndHome +
           "tap selectModeBtn\nwait 1\ntap PopupManager/PopupSelectMode/Panel/btnPlay\nwait 10\n"
           "tap PopupManager/PopupTryHero/Panel/btnClose\nwait 3\n"
           "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0\nwait 5\n"
           "tap Canvas/PlayingPanelController/btnAutoPlay\nwait 40\n" +
           kClaimAndHome;
}

fs::path GoldenFile(const std::string& name) {
    return fs::path(RAILFORT_TEST_SOURCE_DIR) / "tests" / "e2e" / "golden" / (name + ".hash");
}

class Golden : public ::testing::TestWithParam<const char*> {};

TEST_P(Golden, TheRunEndsInItsKeptState) {
    railfort::testing::TempDataDir dir;
    const std::string name = GetParam();
    const fs::path hash = dir.path() / "hash.txt";
    std::ofstream(dir.path() / "run.script") << ScriptOf(name) << "hash " << hash.string() << "\n";
    std::string output;
    ASSERT_EQ(RunGame("--seed 21 --clock 2026-03-10T09:00:00 --data-dir " + (dir.path() / "data").string() +
                          " --script " + (dir.path() / "run.script").string(),
                      output),
              0)
        << output;
    const std::string now = ReadAll(hash);
    ASSERT_FALSE(now.empty());
    if (std::getenv("RAILFORT_RENEW_GOLDEN")) {
        fs::create_directories(GoldenFile(name).parent_path());
        std::ofstream(GoldenFile(name), std::ios::binary) << now;
        std::cout << name << ":\n" << now;
        return;
    }
    EXPECT_EQ(now, ReadAll(GoldenFile(name)))
        << "the " << name << " run ends in another state; if the change of behaviour is meant, renew the "
        << "kept hashes with scripts/golden";
}

INSTANTIATE_TEST_SUITE_P(Modes, Golden, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
