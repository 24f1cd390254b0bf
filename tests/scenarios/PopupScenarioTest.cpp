#include "framework/popup/PopupManager.h"
#include "framework/popup/PopupNotice.h"

#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/runtime/Driver.h"
#include "engine/runtime/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

using railfort::testing::ReadAll;

void RunScript(Driver& driver, const std::string& script) {
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ScriptRunner::Parse(script, commands, error)) << error;
    ASSERT_TRUE(ScriptRunner::Run(commands, driver, error)) << error;
}

void OpenNotice() {
    PopupManager::Instance()->OpenPopup<PopupNotice>(
        PopupID::PopupNotice, [](PopupNotice& notice) { notice.SetData("Notice", "Insufficient  Gold !"); });
}

} // namespace

// From the start-up scene into GameScene; there a notice opened by id shows in the dump, pauses
// the game, and the back key closes it and resumes.
TEST(PopupScenario, NoticeOpensByIdAndTheBackKeyClosesIt) {
    railfort::testing::TempDataDir dir;
    Application::SetPersistentDataPath(dir.path());
    Clock::SetFixed(DateTime(2024, 3, 10, 9, 0, 0));
    Screen::width = 1920;
    Screen::height = 1080;
    auto backend = Backend::Create(BackendKind::None);
    SceneManager::LoadScene(SceneManager::startScene());
    Driver driver;
    // A fresh start lands in the first battle; by then its stage banner has come and gone.
    RunScript(driver, "wait 13\n");
    ASSERT_NE(PopupManager::Instance(), nullptr);
    ASSERT_EQ(Time::timeScale, 1.f);

    OpenNotice();
    EXPECT_EQ(Time::timeScale, 0.f);
    const auto shown = dir.path() / "shown.txt";
    const auto closed = dir.path() / "closed.txt";
    RunScript(driver,
              "frames 2\ndump " + shown.string() + "\nkey back\nwait 1\ndump " + closed.string() + "\n");

    const std::string open = ReadAll(shown);
    EXPECT_NE(open.find("[popup=PopupNotice pause]"), std::string::npos) << open;
    EXPECT_NE(open.find("txtTitle [\"Notice\"]"), std::string::npos) << open;
    EXPECT_NE(open.find("description [\"Insufficient  Gold !\"]"), std::string::npos) << open;
    const std::string after = ReadAll(closed);
    EXPECT_EQ(after.find("PopupNotice"), std::string::npos) << after;
    EXPECT_EQ(Time::timeScale, 1.f);

    // The close button does the same through a tap.
    OpenNotice();
    RunScript(driver, "frames 30\ntap PopupManager/PopupNotice/Panel/btnClose\nwait 1\n");
    EXPECT_FALSE(PopupManager::Instance()->hasPopup());
    EXPECT_EQ(Time::timeScale, 1.f);
}

// The same through the script alone: "popup ID" opens it, the dump shows it and the time scale on the
// scene's controller, and a bad id stops the script with the reason.
TEST(PopupScenario, AScriptOpensAPopupByIdAndTheBackKeyClosesIt) {
    railfort::testing::TempDataDir dir;
    Application::SetPersistentDataPath(dir.path());
    Clock::SetFixed(DateTime(2024, 3, 10, 9, 0, 0));
    Screen::width = 1920;
    Screen::height = 1080;
    auto backend = Backend::Create(BackendKind::None);
    SceneManager::LoadScene(SceneManager::startScene());
    Driver driver;
    const auto shown = dir.path() / "shown.txt";
    const auto closed = dir.path() / "closed.txt";
    RunScript(driver, "wait 13\npopup PopupNotice\nframes 2\ndump " + shown.string() +
                          "\nkey back\nwait 1\ndump " + closed.string() + "\n");

    const std::string open = ReadAll(shown);
    EXPECT_NE(open.find("GameScene [timeScale=0]"), std::string::npos) << open;
    EXPECT_NE(open.find("[popup=PopupNotice pause]"), std::string::npos) << open;
    const std::string after = ReadAll(closed);
    EXPECT_NE(after.find("GameScene [timeScale=1]"), std::string::npos) << after;
    EXPECT_EQ(after.find("PopupNotice"), std::string::npos) << after;

    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(ScriptRunner::Parse("popup PopupNope\n", commands, error)) << error;
    EXPECT_FALSE(ScriptRunner::Run(commands, driver, error));
    EXPECT_EQ(error, "script line 1: 'PopupNope' is no popup id");
    EXPECT_FALSE(ScriptRunner::Parse("popup\n", commands, error));
}
