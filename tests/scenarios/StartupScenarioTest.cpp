/*
 * Runs the start-up in process from a short script and checks two text dumps, one taken while the
 * loading overlay is up and one after GameScene has replaced it. The script writes both dumps into
 * the temporary data folder, and the checks read them back once the run is over.
 */
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Driver.h"
#include "engine/runtime/ScriptRunner.h"
#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

using railfort::testing::ReadAll;

} // namespace

// The application opens on the start-up scene, shows the loading overlay and lands in GameScene,
// driven the way the command line runs a script.
TEST(StartupScenario, LoadingOverlayThenGameScene) {
    railfort::testing::TempDataDir dir;
    Application::SetPersistentDataPath(dir.path());
    Clock::SetFixed(DateTime(2024, 3, 10, 9, 0, 0));
    const auto early = dir.path() / "at2s.txt";
    const auto late = dir.path() / "at11s.txt";
    // The waits add up: the dumps fall at 2 s and at 2 + 9 = 11 s, as their file names say.
    const std::string script = "wait 2\ndump " + early.string() + "\nwait 9\ndump " + late.string() + "\n";

    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ScriptRunner::Parse(script, commands, error)) << error;
    // The scene is loaded before the script runs, so its waits count from the beginning of the
    // start-up.
    SceneManager::LoadScene(SceneManager::startScene());
    Driver driver;
    ASSERT_TRUE(ScriptRunner::Run(commands, driver, error)) << error;

    const std::string at2 = ReadAll(early);
    EXPECT_NE(at2.find("scene SplashScene"), std::string::npos) << at2;
    EXPECT_NE(at2.find("SplashBG"), std::string::npos) << at2;
    EXPECT_NE(at2.find("txtLoading [\"Loading"), std::string::npos) << at2;
    EXPECT_NE(at2.find("Slider"), std::string::npos) << at2;

    const std::string at11 = ReadAll(late);
    EXPECT_NE(at11.find("scene GameScene"), std::string::npos) << at11;
    EXPECT_EQ(at11.find("SplashScene"), std::string::npos) << at11;
    EXPECT_EQ(at11.find("SplashBG"), std::string::npos) << "the overlay has faded out\n" << at11;
}
