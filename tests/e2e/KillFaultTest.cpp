#include "e2e/SavedProfile.h"
#include "e2e/XDisplay.h"

#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using railfort::testing::Item;
using railfort::testing::ReadAll;

// Trials per chain; RAILFORT_FAULT_TRIALS asks for more (scripts/faults).
int Trials() {
    const char* asked = std::getenv("RAILFORT_FAULT_TRIALS");
    return asked ? std::max(1, std::atoi(asked)) : 50;
}

// The progress a player must never lose.
struct Progress {
    int gold = 0;
    int level = 0;
    int tutorial = 0;
    int stars = 0;
};

Progress Of(const UserData& profile) {
    Progress p{Item(profile, ItemID::Gold), Item(profile, ItemID::PlayingLevel),
               Item(profile, ItemID::TutPlay), 0};
    for (const auto& star : profile.listStarLevel)
        p.stars += star ? star->starAmount : 0;
    return p;
}

const std::string kWin = "battle win\nwait 24\ntap PopupManager/PopupGameWin/Panel/btnClaim\nwait 25\n";

// What a player does next from where the profile stands: the tutorial battle on a first start, else
// campaign battles from the home face, each fought a while (kills save the quest counters), won and
// claimed.
std::string NextPlay(bool tutorialDone) {
    if (!tutorialDone)
        return "wait 17\ndrag 900 700 1000 760 0.3\nwait 4\n"
               "tap Canvas/PlayingPanelController/parentBooster/slot0/ButtonBoosterVip\nwait 8\n" +
               kWin;
    std::string play = "wait 12\n";
    for (int battle = 0; battle < 3; ++battle)
        play += "tap selectModeBtn\nwait 1\ntap PopupManager/PopupSelectMode/Panel/btnPlay\nwait 10\n"
                "tap PopupManager/PopupTryHero/Panel/btnClose\nwait 3\n"
                "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0\nwait 5\n"
                "drag 1200 700 1300 760 0.3\nwait 8\n" +
                kWin;
    return play;
}

class KillFault : public ::testing::TestWithParam<int> {};

// Scripted battles killed with SIGKILL at random moments, each start going on from what the last
// one left: after every kill the profile reads, no progress on disk went back, and a file that
// could not be read is kept aside the next time the game starts.
TEST_P(KillFault, AKilledGameNeverLosesSavedProgress) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Kills land from the start-up's first save to the middle of the second battle.
    std::uniform_int_distribution<int> moment(20, 900);
    railfort::testing::TempDataDir dir;
    const fs::path data = dir.path() / "data";
    const fs::path script = dir.path() / "play.script";
    const fs::path profile = data / "UserDataPath";

    Progress best;
    bool everSaved = false;
    std::string damaged;
    int killed = 0;
    for (int trial = 0; trial < Trials(); ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        std::ofstream(script) << NextPlay(best.tutorial >= 4);
        const pid_t game =
            railfort::testing::Spawn({RAILFORT_BINARY, "--headless", "--seed", std::to_string(trial),
                                      "--data-dir", data.string(), "--script", script.string()},
                                     {}, (dir.path() / "game.log").string());
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        killed += kill(game, SIGKILL) == 0;
        int status = 0;
        waitpid(game, &status, 0);

        if (!damaged.empty()) {
            bool kept = false;
            for (const auto& entry : fs::directory_iterator(data))
                kept = kept || (entry.path().filename().string().rfind("UserDataPath.corrupt", 0) == 0 &&
                                ReadAll(entry.path()) == damaged);
            EXPECT_TRUE(kept) << "the unreadable profile is kept aside";
            damaged.clear();
        }
        if (!fs::exists(profile)) {
            EXPECT_FALSE(everSaved) << "a saved profile disappeared";
            continue;
        }
        auto saved = railfort::testing::SavedProfile(data);
        if (!saved) {
            ADD_FAILURE() << "the profile does not read after a kill";
            damaged = ReadAll(profile);
            continue;
        }
        everSaved = true;
        const Progress now = Of(*saved);
        EXPECT_GE(now.gold, best.gold);
        EXPECT_GE(now.level, best.level);
        EXPECT_GE(now.tutorial, best.tutorial);
        EXPECT_GE(now.stars, best.stars);
        best = {std::max(best.gold, now.gold), std::max(best.level, now.level),
                std::max(best.tutorial, now.tutorial), std::max(best.stars, now.stars)};
        if (::testing::Test::HasFailure())
            return;
    }
    EXPECT_GT(killed, 0);
    EXPECT_GE(best.tutorial, 4) << "the chain got past the tutorial, so there was progress to lose";
    std::cout << "chain " << GetParam() << ": " << killed << " kills, level " << best.level << ", gold "
              << best.gold << ", stars " << best.stars << "\n";
}

// Four chains, so that ctest runs them side by side.
INSTANTIATE_TEST_SUITE_P(Chains, KillFault, ::testing::Range(0, 4));

} // namespace
