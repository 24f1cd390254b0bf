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

// The car's line of a dump: its name (its state) and what it reports.
std::string CarLine(const std::string& dump) {
    std::smatch m;
    std::regex_search(dump, m, std::regex("Car---[^\n]*"));
    return m.str();
}

std::string HpBar(const std::string& dump) {
    std::smatch m;
    std::regex_search(dump, m, std::regex("sliderHpBar [^\n]*value=([0-9.]+)"));
    return m.size() > 1 ? m[1].str() : std::string();
}

std::string HealthText(const std::string& dump) {
    std::smatch m;
    std::regex_search(dump, m, std::regex("txtHealth \\[\"([0-9]+)\"\\]"));
    return m.size() > 1 ? m[1].str() : std::string();
}

} // namespace

// The trial yard, played headless: the car pulls away ("Car---Start") and runs; the dummy's blows
// (114 after defence) lower the HUD bar and text; healing adds 15 every 5 s; the car dies at the
// fifth blow and the loss is raised once although blows and a fire box go on; the last frame is
// drawn with the car's art.
TEST(CarTrialScenario, TheCarStartsRunsTakesBlowsHealsAndIsLostOnce) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path d = dir.path();
    std::ofstream(d / "trial.script") << "wait 0.5\ndump " << (d / "start.txt").string() << "\n"
                                      << "wait 1.5\ndump " << (d / "run.txt").string() << "\n"
                                      << "wait 5\ndump " << (d / "blow.txt").string() << "\n"
                                      << "wait 2.5\ndump " << (d / "before_heal.txt").string() << "\n"
                                      << "wait 1\ndump " << (d / "healed.txt").string() << "\n"
                                      << "wait 10\ndump " << (d / "dead.txt").string() << "\n"
                                      << "wait 10\ndump " << (d / "later.txt").string() << "\n"
                                      << "screenshot " << (d / "trial.png").string() << "\n";
    std::string output;
    ASSERT_EQ(RunGame("--scene CarTrial --seed 3 --data-dir " + (d / "data").string() + " --script " +
                          (d / "trial.script").string(),
                      output),
              0)
        << output;

    const std::string start = ReadAll(d / "start.txt");
    EXPECT_NE(CarLine(start).find("Car---Start [anim start]"), std::string::npos) << CarLine(start);

    const std::string run = ReadAll(d / "run.txt");
    EXPECT_NE(CarLine(run).find("Car---Running [anim idle_run]"), std::string::npos) << CarLine(run);
    EXPECT_EQ(HpBar(run), "1");
    EXPECT_EQ(HealthText(run), "500");

    const std::string blow = ReadAll(d / "blow.txt");
    EXPECT_EQ(HealthText(blow), "386");
    EXPECT_EQ(HpBar(blow), "0.772");

    EXPECT_NE(CarLine(ReadAll(d / "before_heal.txt")).find("health 272.0"), std::string::npos);
    const std::string healed = ReadAll(d / "healed.txt");
    EXPECT_NE(CarLine(healed).find("health 287.0"), std::string::npos) << CarLine(healed);
    EXPECT_EQ(HpBar(healed), "0.574");

    const std::string dead = ReadAll(d / "dead.txt");
    EXPECT_NE(CarLine(dead).find("Car---Die [anim stop] [car Die health 0.0/500.0"), std::string::npos)
        << CarLine(dead);
    EXPECT_NE(CarLine(dead).find("phase 4"), std::string::npos);
    EXPECT_NE(CarLine(dead).find("losses 1"), std::string::npos);
    EXPECT_EQ(HealthText(dead), "0");

    const std::string later = ReadAll(d / "later.txt");
    EXPECT_NE(later.find("trial blows 9"), std::string::npos);
    EXPECT_NE(later.find("BoxFire"), std::string::npos);
    EXPECT_NE(CarLine(later).find("losses 1"), std::string::npos) << CarLine(later);
    EXPECT_TRUE(std::filesystem::exists(d / "trial.png"));
}
