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

// One scripted headless run per mode on a fixed seed and clock, ending in the game's state digest.
// A change of battle behaviour changes the digests: renew them on purpose with scripts/golden, in
// the commit that changes the behaviour. The runs of the modes a new player cannot enter yet start
// from the kept profile in golden/fixture/ (stage 7 reached), copied into a fresh data folder.
constexpr const char* kTutorial = "wait 17\ndrag 900 700 1000 760 0.3\nwait 4\n"
                                  "tap Canvas/PlayingPanelController/parentBooster/slot0/ButtonBoosterVip\n";
constexpr const char* kClaimAndHome = "wait 24\ntap PopupManager/PopupGameWin/Panel/btnClaim\nwait 25\n";
// The set-up of a battle from the home face: the trial hero declined, the second card taken.
constexpr const char* kSetUp = "wait 10\ntap PopupManager/PopupTryHero/Panel/btnClose\nwait 3\n"
                               "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster1\n";
constexpr const char* kAutoPlay = "tap Canvas/PlayingPanelController/btnAutoPlay\n";
// A booster card at a rest stop, taken while the car stands there (auto-play would pick one a
// second after the choice opens).
constexpr const char* kRestStopCard = "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster1\n";

std::string Aimed(int drags) {
    std::string out;
    for (int i = 0; i < drags; ++i)
        out += "wait 5\ndrag 1200 700 1300 760 0.3\n";
    return out;
}

// The player's own aim at a standing boss, two seconds at a time (drag points are y up).
std::string AimedAtTheBoss(int drags) {
    std::string out;
    for (int i = 0; i < drags; ++i)
        out += "drag 900 500 1500 560 2\n";
    return out;
}

struct GoldenRun {
    const char* name;
    int seed;
    bool fromFixture;
};

// "tutorial": the first-run battle, aimed at the walkers and won with the drone, claimed, home.
// "campaign": the campaign's second level from the home face: the set-up's trial hero declined,
// the first card, auto-play, won, claimed, home.
// "endless": the home face's endless card, auto-play through the first two rest stops, a card
// taken by hand at each; the car falls at wave 15, the revive declined, the defeat taken, home.
// "collection": the home face's collection card (its ad paid), auto-play for the round's minute,
// its win claimed, home.
// "boss": the home face's boss card, the first boss (the train) chosen and shot down by hand,
// its win claimed, home.
const GoldenRun kRuns[] = {
    {"tutorial", 21, false},  {"campaign", 21, false}, {"endless", 4, true},
    {"collection", 21, true}, {"boss", 21, true},
};

std::string ScriptOf(const std::string& name) {
    const std::string home = "wait 10\n";
    if (name == "tutorial")
        return kTutorial + Aimed(12) + kClaimAndHome;
    if (name == "campaign")
        return std::string(kTutorial) + "wait 2\nbattle win\n" + kClaimAndHome +
               "tap selectModeBtn\nwait 1\ntap PopupManager/PopupSelectMode/Panel/btnPlay\nwait 10\n"
               "tap PopupManager/PopupTryHero/Panel/btnClose\nwait 3\n"
               "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0\nwait 5\n"
               "tap Canvas/PlayingPanelController/btnAutoPlay\nwait 40\n" +
               kClaimAndHome;
    if (name == "endless")
        return home + "tap endLessBtn\nwait 1\ntap PopupManager/PopupReviewReward/Panel/ClickPlay\n" +
               kSetUp + "wait 5\n" + kAutoPlay + "wait 47.3\n" + kRestStopCard + "wait 76.6\n" +
               kRestStopCard +
               "wait 95.5\ntap PopupManager/PopupRevive/nothanks\nwait 3\n"
               "tap PopupManager/PopupGameDefeact/btnNoThanks\nwait 2\n"
               "tap PopupManager/PopupDefeat2/Panel/btnClose\nwait 10\n";
    if (name == "collection")
        return home + "tap collectFuel\nwait 1\ntap PopupManager/PopupReviewReward/Panel/ClickPlay\n" +
               kSetUp + "wait 3\n" + kAutoPlay +
               "wait 63\ntap PopupManager/PopupGameWin/Panel/btnClaim\nwait 25\n";
    return home +
           "tap bossWorld\nwait 1\ntap "
           "PopupManager/PopupSelectBoss/Panel/List/Content/Boss_Train/clickBoss\n" +
           "wait 8\ntap PopupManager/PopupTryHero/Panel/btnClose\nwait 3\n" +
           "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster1\nwait 1\n" + AimedAtTheBoss(12) +
           "wait 4\ntap PopupManager/PopupGameWin/Panel/btnClaim\nwait 25\n";
}

fs::path GoldenDir() {
    return fs::path(RAILFORT_TEST_SOURCE_DIR) / "tests" / "e2e" / "golden";
}

fs::path GoldenFile(const std::string& name) {
    return GoldenDir() / (name + ".hash");
}

void PrintTo(const GoldenRun& run, std::ostream* out) {
    *out << run.name;
}

class Golden : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(Golden, TheRunEndsInItsKeptState) {
    railfort::testing::TempDataDir dir;
    const GoldenRun run = GetParam();
    const std::string name = run.name;
    const fs::path data = dir.path() / "data";
    if (run.fromFixture) {
        ASSERT_TRUE(fs::is_directory(GoldenDir() / "fixture"))
            << "the kept profile is missing: remake it with "
            << "scripts/golden --fixture";
        fs::copy(GoldenDir() / "fixture", data, fs::copy_options::recursive);
    }
    const fs::path hash = dir.path() / "hash.txt";
    std::ofstream(dir.path() / "run.script") << ScriptOf(name) << "hash " << hash.string() << "\n";
    std::string output;
    ASSERT_EQ(RunGame("--seed " + std::to_string(run.seed) + " --clock 2026-03-10T09:00:00 --data-dir " +
                          data.string() + " --script " + (dir.path() / "run.script").string(),
                      output),
              0)
        << output
        << (run.fromFixture
                ? "\nthe run starts from the kept profile golden/fixture/: if the game did not land "
                  "on the home face with it, that profile no longer reads"
                : "");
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
                         [](const ::testing::TestParamInfo<GoldenRun>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
