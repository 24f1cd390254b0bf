#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "profile/records/UserData.h"

#include "engine/serial/Serializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

using railfort::testing::ReadAll;
using railfort::testing::RunGame;

std::string Line(const std::string& dump, const std::string& pattern) {
    std::smatch m;
    std::regex_search(dump, m, std::regex(pattern + "[^\n]*"));
    return m.empty() ? std::string() : m.str();
}

int Count(const std::string& dump, const std::string& pattern) {
    const std::regex re(pattern);
    return static_cast<int>(
        std::distance(std::sregex_iterator(dump.begin(), dump.end(), re), std::sregex_iterator()));
}

// A fresh start, played as a new player: a touch ends the aiming hint's slow motion (2 s later the
// drone card's hint slows time again, until its card is taken), then the run goes on untouched
// until the walkers have worn the car down.
std::string Play(const std::filesystem::path& d, const std::string& tag) {
    std::ofstream(d / (tag + ".script")) << "wait 17\ndrag 900 500 910 500 0.1\n"
                                         << "wait 1\ndump " << (d / (tag + "_early.txt")).string() << "\n"
                                         << "wait 1000\ndump " << (d / (tag + "_late.txt")).string() << "\n"
                                         << "hash " << (d / (tag + "_hash.txt")).string() << "\n"
                                         << "screenshot " << (d / (tag + ".png")).string() << "\n";
    std::string output;
    EXPECT_EQ(RunGame("--seed 5 --data-dir " + (d / (tag + "_data")).string() + " --script " +
                          (d / (tag + ".script")).string(),
                      output),
              0)
        << output;
    return ReadAll(d / (tag + "_hash.txt"));
}

} // namespace

// A fresh headless start lands in the first battle: it reaches Playing, tiles stream ahead of the
// car, walkers chase it and wear it down, and the loss is raised once. Two runs of one seed and one
// script end in the same state.
TEST(BattleScenario, AFreshStartFightsTheFirstBattleAndLosesOnce) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path d = dir.path();
    const std::string hash = Play(d, "a");

    const std::string early = ReadAll(d / "a_early.txt");
    EXPECT_NE(Line(early, "GameManager \\[").find("[state 1 mode 1"), std::string::npos)
        << Line(early, "GameManager");
    EXPECT_NE(Line(early, "GameScene \\[").find("timeScale=1"), std::string::npos);
    EXPECT_GE(Count(early, "\n  map_1_[1-4]\n"), 2);
    EXPECT_GE(Count(early, "\n  enemy_1_1 [^\n]*\\[enemy state"), 1);

    const std::string late = ReadAll(d / "a_late.txt");
    EXPECT_NE(Line(late, "GameManager \\[").find("[state 3"), std::string::npos) << Line(late, "GameManager");
    const std::string car = Line(late, "Car---");
    EXPECT_NE(car.find("Car---Die"), std::string::npos) << car;
    EXPECT_NE(car.find("losses 1"), std::string::npos) << car;
    EXPECT_GE(Count(late, "\n  enemy_1_1 [^\n]*\\[enemy state 3"), 1) << "the walkers cheer the car's end";
    EXPECT_TRUE(std::filesystem::file_size(d / "a.png") > 0);

    EXPECT_FALSE(hash.empty());
    EXPECT_EQ(Play(d, "b"), hash);
}

// The first battle won as a player wins it: a touch aimed at the walkers, the drone card its hint
// asks for, then a drag toward the walkers every few seconds until the last one falls. The win
// popup opens and the reached level is saved at once.
TEST(BattleScenario, TheFirstBattleIsWonByAimingAtTheWalkers) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path d = dir.path();
    {
        std::ofstream script(d / "win.script");
        script << "wait 17\ndrag 900 700 1000 760 0.3\nwait 4\n"
               << "tap Canvas/PlayingPanelController/parentBooster/slot0/ButtonBoosterVip\n";
        for (int i = 0; i < 40; ++i)
            script << "wait 5\ndrag 1200 700 1300 760 0.3\n";
        script << "dump " << (d / "won.txt").string() << "\n";
    }
    std::string output;
    ASSERT_EQ(
        RunGame("--seed 9 --data-dir " + (d / "data").string() + " --script " + (d / "win.script").string(),
                output),
        0)
        << output;
    const std::string won = ReadAll(d / "won.txt");
    EXPECT_NE(Line(won, "GameManager \\[").find("[state 4"), std::string::npos) << Line(won, "GameManager");
    EXPECT_NE(Line(won, "PopupGameWin \\[").find("[state=Open"), std::string::npos)
        << Line(won, "PopupGameWin");

    auto saved = engine::serial::Deserialize<UserData>(ReadAll(d / "data" / "UserDataPath"));
    ASSERT_EQ(saved.status, engine::serial::ReadStatus::Ok);
    auto level = saved.value.items.find(ItemID::PlayingLevel);
    ASSERT_NE(level, saved.value.items.end());
    EXPECT_EQ(level->second, 1) << "the second level is open";
}
