#include "framework/DataPersistent.h"
#include "profile/User.h"
#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

namespace {

using railfort::testing::ReadAll;
using railfort::testing::RunGame;

// The gun's line of a dump: where it aims and which way its muzzle points.
struct GunLine {
    bool found = false;
    bool firing = false;
    float aimY = 0.f;
    float muzzle = 0.f;
};

GunLine ReadGun(const std::string& dump) {
    std::smatch m;
    GunLine g;
    if (!std::regex_search(
            dump, m,
            std::regex(R"(GunCar \[gun [^\]]*firing (\d) aim [-\d.]+,([-\d.]+) muzzle ([-\d.]+)\])")))
        return g;
    g.found = true;
    g.firing = m[1] == "1";
    g.aimY = std::stof(m[2]);
    g.muzzle = std::stof(m[3]);
    return g;
}

// What is left of the level's walkers after a first battle aimed once by a drag to that point.
int LeftAfterAimingAt(const std::filesystem::path& d, const std::string& tag, const std::string& point) {
    std::ofstream(d / (tag + ".script")) << "wait 17\ndrag 900 500 " << point << " 0.5\nwait 40\ndump "
                                         << (d / (tag + ".txt")).string() << "\n";
    std::string output;
    EXPECT_EQ(RunGame("--seed 7 --data-dir " + (d / (tag + "_data")).string() + " --script " +
                          (d / (tag + ".script")).string(),
                      output),
              0)
        << output;
    const std::string dump = ReadAll(d / (tag + ".txt"));
    std::smatch m;
    if (!std::regex_search(dump, m, std::regex(R"(GameManager \[state 1 [^\]]* left (\d+))")))
        return -1;
    return std::stoi(m[1]);
}

} // namespace

// The same battle twice: the drag decides where the bullets go. Level with the walkers' heads, the
// gun shoots one down; up into the sky it hits nothing.
TEST(AimScenario, WhereTheDragAimsDecidesWhatTheBulletsHit) {
    railfort::testing::TempDataDir dir;
    const int level = LeftAfterAimingAt(dir.path(), "level", "1800 470");
    const int sky = LeftAfterAimingAt(dir.path(), "sky", "1800 1060");
    ASSERT_GE(level, 0);
    EXPECT_EQ(sky, 7);
    EXPECT_LT(level, sky);
}

// A new player's first battle, played with the finger alone: the first touch ends the aiming
// hint's slow motion for good (the saved profile says so) and starts the gun; dragging up and then
// down turns the barrel up and then down.
TEST(AimScenario, AScriptedDragAimsTheGunAndEndsTheTutorial) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path d = dir.path();
    std::ofstream(d / "aim.script") << "wait 17\n"
                                    << "drag 900 500 1700 1000 0.5\nwait 0.3\ndump "
                                    << (d / "up.txt").string() << "\n"
                                    << "drag 1700 1000 1800 300 0.5\nwait 0.3\ndump "
                                    << (d / "down.txt").string() << "\n";
    std::string output;
    ASSERT_EQ(
        RunGame("--seed 7 --data-dir " + (d / "data").string() + " --script " + (d / "aim.script").string(),
                output),
        0)
        << output;
    const GunLine up = ReadGun(ReadAll(d / "up.txt"));
    const GunLine down = ReadGun(ReadAll(d / "down.txt"));
    ASSERT_TRUE(up.found && down.found) << ReadAll(d / "up.txt");
    EXPECT_TRUE(up.firing);
    // Up toward the top right corner; then below the barrel, toward the ground ahead.
    EXPECT_GT(up.muzzle, 5.f);
    EXPECT_LT(up.muzzle, 90.f);
    EXPECT_GT(down.muzzle, 270.f);
    EXPECT_GT(up.aimY, down.aimY + 3.f);

    engine::Application::SetPersistentDataPath(d / "data");
    const auto saved = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->items.at(ItemID::TutPlay), 1);
}
