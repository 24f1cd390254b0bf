#include "framework/DataPersistent.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/TempDataDir.h"
#include "tests/engine/serial/ProfileRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using engine::Debug;
using engine::LogType;
using fixture::Profile;
using fixture::StarLevel;
namespace fs = std::filesystem;

namespace {

class DataPersistentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.path());
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }

    fs::path File(const char* name) const { return dir.path() / name; }

    std::string Contents(const char* name) const {
        std::string bytes;
        EXPECT_TRUE(engine::ReadFile(File(name), bytes));
        return bytes;
    }

    void Write(const char* name, std::string_view bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    railfort::testing::TempDataDir dir;
};

} // namespace

TEST_F(DataPersistentTest, SavesAndReadsARecordGraphInTheDataFolder) {
    Profile profile = fixture::MakeProfile();
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &profile));
    EXPECT_TRUE(fs::exists(File("UserDataPath")));
    EXPECT_FALSE(fs::exists(File("UserDataPath.tmp")));
    auto read = DataPersistent::ReadDataExist<Profile>("UserDataPath");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->items, profile.items);
    EXPECT_EQ(read->userPlayerUsing, read->userPlayers.front());
    EXPECT_TRUE(DataPersistent::Flush());
    EXPECT_TRUE(Debug::Captured().empty());
}

TEST_F(DataPersistentTest, SavingNothingLeavesTheFileByteForByte) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("TimeSchedulePath", &star));
    std::string before = Contents("TimeSchedulePath");
    EXPECT_FALSE(DataPersistent::SaveData<StarLevel>("TimeSchedulePath", nullptr));
    EXPECT_FALSE(DataPersistent::SaveData("TimeSchedulePath", std::shared_ptr<StarLevel>()));
    EXPECT_EQ(Contents("TimeSchedulePath"), before);
}

TEST_F(DataPersistentTest, ARecordOfAnotherTypeReadsAsEmptyWithoutALog) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("DailyRewardPersistentDataPath", &star));
    std::string before = Contents("DailyRewardPersistentDataPath");
    EXPECT_EQ(DataPersistent::ReadDataExist<Profile>("DailyRewardPersistentDataPath"), nullptr);
    EXPECT_TRUE(Debug::Captured().empty());
    EXPECT_EQ(Contents("DailyRewardPersistentDataPath"), before);
    // The owner saves a fresh record over it next; a copy survives that.
    EXPECT_EQ(Contents("DailyRewardPersistentDataPath.corrupt"), before);
}

TEST_F(DataPersistentTest, UnreadableFilesReadAsEmptyLogAndAreKeptAside) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    std::string whole = Contents("UserDataPath");
    for (std::string bytes : {std::string(), whole.substr(0, whole.size() / 2)}) {
        Debug::ClearCaptured();
        Write("UserDataPath", bytes);
        EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>("UserDataPath"), nullptr);
        EXPECT_TRUE(Debug::Contains("UserDataPath: ", LogType::Log));
        EXPECT_FALSE(fs::exists(File("UserDataPath")));
        EXPECT_EQ(Contents("UserDataPath.corrupt"), bytes) << "the newest unreadable copy is kept";
    }
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>("UserDataPath")->starAmount, 3);
}

TEST_F(DataPersistentTest, AMissingFileReadsAsEmptyAndDeletingItDoesNothing) {
    EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>("UserDataPath"), nullptr);
    EXPECT_TRUE(Debug::Contains("Could not find file", LogType::Log));
    EXPECT_FALSE(fs::exists(File("UserDataPath.corrupt")));
    Debug::ClearCaptured();
    DataPersistent::ClearData("UserDataPath");
    EXPECT_TRUE(Debug::Captured().empty());
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    DataPersistent::ClearData("UserDataPath");
    EXPECT_FALSE(fs::exists(File("UserDataPath")));
}

TEST_F(DataPersistentTest, AFailedSaveLogsAndKeepsTheOldFile) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    std::string before = Contents("UserDataPath");
    // A folder where the temporary file should go makes the write fail, even for root.
    fs::create_directory(File("UserDataPath.tmp"));
    StarLevel changed{2, 1};
    EXPECT_FALSE(DataPersistent::SaveData("UserDataPath", &changed));
    EXPECT_TRUE(Debug::Contains("UserDataPath.tmp", LogType::Error));
    EXPECT_EQ(Contents("UserDataPath"), before);
    EXPECT_EQ(changed.level, 2);
}

TEST_F(DataPersistentTest, ClearAllEmptiesTheDataFolder) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    fs::create_directories(File("folder") / "inner");
    Write("other", "x");
    DataPersistent::ClearAll();
    EXPECT_TRUE(fs::is_empty(dir.path()));
    EXPECT_TRUE(Debug::Contains("Clear Data Success " + dir.path().string(), LogType::Log));
    EXPECT_TRUE(DataPersistent::Flush());
}

TEST_F(DataPersistentTest, ANameOutsideThePrivateFolderIsUsedAsAPath) {
    StarLevel star{1, 3};
    fs::path path = dir.path() / "elsewhere";
    ASSERT_TRUE(DataPersistent::SaveData(path.string(), &star, false));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>(path.string(), false)->level, 1);
}

engine::SceneRegistration checkpointScene("Checkpoint", [](engine::Scene&) {});

TEST_F(DataPersistentTest, PauseQuitAndSceneChangesAreCheckpoints) {
    engine::SceneManager::LoadScene("Checkpoint");
    Profile profile = fixture::MakeProfile();
    struct Case {
        const char* what;
        std::function<void()> checkpoint;
    } cases[] = {
        {"pause",
         [] {
             engine::Runtime::NotifyPause(true);
         }},
        {"scene change",
         [] {
             engine::SceneManager::LoadScene("Checkpoint");
         }},
        {"quit",
         [] {
             engine::Runtime::Shutdown();
         }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &profile));
        EXPECT_EQ(DataPersistent::UnsyncedCount(), 1u) << c.what;
        c.checkpoint();
        EXPECT_EQ(DataPersistent::UnsyncedCount(), 0u) << c.what;
    }
}

TEST_F(DataPersistentTest, TexturesRoundTripAsPngFiles) {
    engine::SpriteImage texture;
    texture.width = 3;
    texture.height = 2;
    for (int i = 0; i < texture.width * texture.height; ++i)
        texture.rgba.insert(texture.rgba.end(),
                            {static_cast<uint8_t>(40 * i), 200, static_cast<uint8_t>(255 - i),
                             static_cast<uint8_t>(i == 4 ? 0 : 255)});
    ASSERT_TRUE(DataPersistent::SaveTexture2D("shot.png", texture));
    EXPECT_TRUE(Debug::Contains("Saving " + File("shot.png").string() + " success!", LogType::Log));
    std::string bytes = Contents("shot.png");
    EXPECT_EQ(bytes.substr(1, 3), "PNG");

    auto read = DataPersistent::ReadTexture2D("shot.png", 16, 16);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->width, 3) << "the file's own size wins";
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, texture.rgba);
}

TEST_F(DataPersistentTest, TextureFailuresLogAndGiveNothing) {
    Write("not-an-image", "plain text");
    for (const char* name : {"missing.png", "not-an-image"}) {
        Debug::ClearCaptured();
        EXPECT_EQ(DataPersistent::ReadTexture2D(name, 4, 4), nullptr) << name;
        EXPECT_TRUE(Debug::Contains(File(name).string() + ": ", LogType::Log)) << name;
    }
    engine::SpriteImage wrongSize;
    wrongSize.width = 2;
    wrongSize.height = 2;
    wrongSize.rgba.resize(3);
    EXPECT_FALSE(DataPersistent::SaveTexture2D("bad.png", wrongSize));
    EXPECT_TRUE(Debug::Contains("bad.png", LogType::Error));
    EXPECT_FALSE(fs::exists(File("bad.png")));
}
