#include "engine/core/Application.h"
#include "engine/serial/Serializer.h"
#include "framework/DataPersistent.h"
#include "profile/User.h"
#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Starts the game headless on `dir` through the start-up sequence; its output goes to `log`.
int StartGame(const std::filesystem::path& dir, const std::filesystem::path& log) {
    const std::string command = std::string("'") + RAILFORT_BINARY +
                                "' --headless --seconds 12 --seed 3 --data-dir '" + dir.string() + "' > '" +
                                log.string() + "' 2>&1";
    return std::system(command.c_str());
}

using railfort::testing::ReadAll;

} // namespace

// A first start on an empty data folder writes the profile; the next start reads it back and
// changes nothing in it but the session count.
TEST(ProfileRestartScenario, SecondStartReadsTheFirstRunProfileBack) {
    railfort::testing::TempDataDir dir;
    engine::Application::SetPersistentDataPath(dir.path());
    const auto profile = dir.path() / User::UserDataPath;

    ASSERT_EQ(StartGame(dir.path(), dir.path() / "first.log"), 0) << ReadAll(dir.path() / "first.log");
    ASSERT_TRUE(std::filesystem::exists(profile));
    const auto first = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sessionCount, 0);
    EXPECT_EQ(first->items.at(ItemID::Gold), 2000);

    ASSERT_EQ(StartGame(dir.path(), dir.path() / "second.log"), 0) << ReadAll(dir.path() / "second.log");
    const std::string secondLog = ReadAll(dir.path() / "second.log");
    EXPECT_EQ(secondLog.find(User::UserDataPath), std::string::npos) << "the profile was read as it was\n"
                                                                     << secondLog;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "UserDataPath.corrupt"));
    const auto second = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->sessionCount, 1);
    second->sessionCount = first->sessionCount;
    EXPECT_EQ(engine::serial::Serialize(*second), engine::serial::Serialize(*first));
}
