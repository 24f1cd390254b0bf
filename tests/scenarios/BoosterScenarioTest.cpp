#include "support/GameRun.h"
#include "support/TempDataDir.h"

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

constexpr const char* kDroneCard = "Canvas/PlayingPanelController/parentBooster/slot0/ButtonBoosterVip";

} // namespace

// The first battle as a new player plays it: a touch, then the game runs slow under the drone
// card's hint until the card is tapped; the drone comes, the battle runs at full speed and is
// fought to its end.
TEST(BoosterScenario, TheFirstBattleTakesTheDroneCardAndIsFoughtToItsEnd) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path d = dir.path();
    std::ofstream(d / "run.script") << "wait 17\ndrag 900 500 910 500 0.1\nwait 4\n"
                                    << "dump " << (d / "hint.txt").string() << "\n"
                                    << "tap " << kDroneCard << "\nwait 3\n"
                                    << "dump " << (d / "drone.txt").string() << "\n"
                                    << "screenshot " << (d / "drone.png").string() << "\n"
                                    << "wait 600\ndump " << (d / "end.txt").string() << "\n";
    std::string output;
    ASSERT_EQ(
        RunGame("--seed 9 --data-dir " + (d / "data").string() + " --script " + (d / "run.script").string(),
                output),
        0)
        << output;

    const std::string hint = ReadAll(d / "hint.txt");
    EXPECT_NE(Line(hint, "GameScene \\[").find("timeScale=0.2"), std::string::npos)
        << Line(hint, "GameScene \\[");
    EXPECT_NE(hint.find("TamTutVip"), std::string::npos);

    const std::string drone = ReadAll(d / "drone.txt");
    EXPECT_NE(Line(drone, "GameScene \\[").find("timeScale=1"), std::string::npos)
        << Line(drone, "GameScene \\[");
    EXPECT_NE(drone.find("[drone state"), std::string::npos) << "the drone flies";
    EXPECT_NE(Line(drone, "Managers \\[").find("taken 1"), std::string::npos) << Line(drone, "Managers");

    const std::string end = ReadAll(d / "end.txt");
    const std::string director = Line(end, "GameManager \\[");
    EXPECT_TRUE(director.find("[state 3") != std::string::npos ||
                director.find("[state 4") != std::string::npos)
        << director;
}

// A scripted run opens the booster panel and taps its first card: the card is in force and the
// panel closes.
TEST(BoosterScenario, AScriptTakesACardFromTheBoosterPanel) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path d = dir.path();
    std::ofstream(d / "run.script")
        << "wait 14\npopup PopupBooster\nwait 1.5\n"
        << "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0\nwait 1\n"
        << "dump " << (d / "after.txt").string() << "\n";
    std::string output;
    ASSERT_EQ(
        RunGame("--seed 4 --data-dir " + (d / "data").string() + " --script " + (d / "run.script").string(),
                output),
        0)
        << output;
    const std::string after = ReadAll(d / "after.txt");
    EXPECT_NE(Line(after, "Managers \\[").find("taken 1"), std::string::npos) << Line(after, "Managers");
    EXPECT_EQ(after.find("PopupBooster ["), std::string::npos) << "the panel is closed";
}
