/*
 * Drives DataPersistent against a temporary folder: a test saves a record, lets a frame step, a
 * flush or a lifecycle event push it out, and compares what a read returns with the bytes on disk.
 * The two can differ, because ReadDataExist sees a save that is still pending while Contents and
 * OnDisk go straight to the file. Tests therefore flush before they judge the file, or skip the
 * flush on purpose to show what else writes it. The captured debug log is checked as well, since a
 * failed read or write reports itself there.
 */
#include "framework/DataPersistent.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "support/TempDataDir.h"
#include "tests/engine/serial/ProfileRecords.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>

using engine::Debug;
using engine::LogType;
using fixture::Profile;
using fixture::StarLevel;
namespace fs = std::filesystem;

namespace {

// A record that counts how often it is described, that is encoded or read.
struct Counted {
    static constexpr std::string_view TypeName = "StarLevel";
    // Static, so it counts over all Counted objects, temporaries included; a test sets it to 0
    // before it measures.
    static inline int described = 0;
    int32_t level = 0;
    // f gets the field by reference, so the same list can hand a value to a writer or let a reader
    // fill it in.
    template <class F> void Describe(F& f) {
        ++described;
        f("level", level);
    }
};

class DataPersistentTest : public ::testing::Test {
protected:
    // The data path has to be set before a test saves or reads, and the captured log is emptied
    // because some tests expect it to hold nothing at all.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.path());
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }

    fs::path File(const char* name) const { return dir.path() / name; }

    // A file that cannot be read fails the test without stopping it, so a comparison that follows
    // may report a second failure.
    std::string Contents(const char* name) const {
        std::string bytes;
        EXPECT_TRUE(engine::ReadFile(File(name), bytes));
        return bytes;
    }

    // Bypasses DataPersistent to plant bytes of the test's choice. Opening truncates an existing
    // file, and the temporary stream closes at the end of the statement, so the next read finds
    // the bytes complete.
    void Write(const char* name, std::string_view bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }

    // The record the file on disk holds, ignoring what is still on its way there.
    template <class T> std::optional<T> OnDisk(const char* name) const {
        std::string bytes;
        // An empty optional means only that the file could not be read; bytes that fail to decode
        // are a test failure, and the value is still returned.
        if (!engine::ReadFile(File(name), bytes))
            return std::nullopt;
        auto read = engine::serial::Deserialize<T>(bytes);
        EXPECT_TRUE(read.ok()) << read.message;
        return read.value;
    }

    railfort::testing::TempDataDir dir;
};

} // namespace

TEST_F(DataPersistentTest, SavesAndReadsARecordGraphInTheDataFolder) {
    Profile profile = fixture::MakeProfile();
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &profile));
    // No frame is stepped here: the flush alone has to bring the save to the disk.
    EXPECT_TRUE(DataPersistent::Flush());
    EXPECT_TRUE(fs::exists(File("UserDataPath")));
    // The write goes through a file with this suffix, and a finished save must not leave it
    // behind.
    EXPECT_FALSE(fs::exists(File("UserDataPath.tmp")));
    auto read = DataPersistent::ReadDataExist<Profile>("UserDataPath");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->items, profile.items);
    EXPECT_EQ(read->userPlayerUsing, read->userPlayers.front());
    EXPECT_TRUE(Debug::Captured().empty());
}

// A shared record is encoded once, at the end of the frame, as it then stands; until then a read
// sees the save and the file keeps the state before it.
TEST_F(DataPersistentTest, ASaveReachesTheFileAtTheEndOfTheFrame) {
    auto star = std::make_shared<Counted>();
    star->level = 1;
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", star));
    engine::Runtime::Step(1.0 / 60);
    ASSERT_TRUE(DataPersistent::Flush());
    EXPECT_EQ(OnDisk<Counted>("UserDataPath")->level, 1);

    Counted::described = 0;
    // Measures how many Describe calls one encode makes instead of assuming a number; the exchange
    // below keeps that count and sets the counter back to 0 for the saves that follow.
    engine::serial::Serialize(Counted{});
    const int perEncode = std::exchange(Counted::described, 0);
    for (int write = 2; write <= 180; ++write) {
        star->level = write;
        ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", star));
    }
    star->level = 200; // changed after its last save, before the frame ends
    EXPECT_EQ(Counted::described, 0) << "saving only marks the record";
    // The loop saved the same name 179 times (levels 2 to 180), yet that is one file waiting, not
    // 179.
    EXPECT_EQ(DataPersistent::UnsyncedCount(), 1u);
    EXPECT_EQ(OnDisk<Counted>("UserDataPath")->level, 1);

    Counted::described = 0;
    engine::Runtime::Step(1.0 / 60);
    EXPECT_EQ(Counted::described, perEncode) << "encoded once for the whole frame";
    ASSERT_TRUE(DataPersistent::Flush());
    EXPECT_EQ(DataPersistent::UnsyncedCount(), 0u);
    // The last save was made at level 180, but the file gets 200: the shared record is read when
    // the frame ends, not when SaveData is called.
    EXPECT_EQ(OnDisk<Counted>("UserDataPath")->level, 200);

    star->level = 300;
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", star));
    // Neither a step nor a flush has run since the save, so 300 can only come from the pending
    // record; the file still holds 200.
    EXPECT_EQ(DataPersistent::ReadDataExist<Counted>("UserDataPath")->level, 300) << "reads its own write";
    EXPECT_TRUE(DataPersistent::Flush());
    EXPECT_EQ(OnDisk<Counted>("UserDataPath")->level, 300);
}

TEST_F(DataPersistentTest, DeletingAFileDropsItsSavesStillOnTheWay) {
    // Both ways of saving are covered: this record is shared and encoded later, while the other is
    // handed over by plain pointer.
    auto marked = std::make_shared<Counted>();
    StarLevel handed{1, 3};
    // Repeated because a write may be at a different point each time the delete arrives.
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", marked));
        ASSERT_TRUE(DataPersistent::SaveData("TimeSchedulePath", &handed));
        DataPersistent::ClearData("UserDataPath");
        DataPersistent::ClearData("TimeSchedulePath");
        // The step and the flush must come after the deletes: a save that was still queued would
        // be written here and bring its file back.
        engine::Runtime::Step(1.0 / 60);
        ASSERT_TRUE(DataPersistent::Flush());
        EXPECT_FALSE(fs::exists(File("UserDataPath"))) << round;
        EXPECT_FALSE(fs::exists(File("TimeSchedulePath"))) << round;
        EXPECT_EQ(DataPersistent::ReadDataExist<Counted>("UserDataPath"), nullptr);
    }
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", marked));
    // The save just above has not been flushed, so ClearAll must drop it too, or the flush would
    // put a file into the emptied folder.
    DataPersistent::ClearAll();
    ASSERT_TRUE(DataPersistent::Flush());
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(DataPersistentTest, SavingNothingLeavesTheFileByteForByte) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("TimeSchedulePath", &star));
    ASSERT_TRUE(DataPersistent::Flush());
    std::string before = Contents("TimeSchedulePath");
    // The record type is spelled out because nullptr gives the compiler nothing to deduce it from.
    EXPECT_FALSE(DataPersistent::SaveData<StarLevel>("TimeSchedulePath", nullptr));
    EXPECT_FALSE(DataPersistent::SaveData("TimeSchedulePath", std::shared_ptr<StarLevel>()));
    // A null save must not only return false but also queue nothing; stepping and flushing would
    // expose a write that had been queued anyway.
    engine::Runtime::Step(1.0 / 60);
    ASSERT_TRUE(DataPersistent::Flush());
    EXPECT_EQ(Contents("TimeSchedulePath"), before);
}

TEST_F(DataPersistentTest, ARecordOfAnotherTypeReadsAsEmptyWithoutALog) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("DailyRewardPersistentDataPath", &star));
    ASSERT_TRUE(DataPersistent::Flush());
    std::string before = Contents("DailyRewardPersistentDataPath");
    // Sound bytes of the wrong type are not treated like damage: nothing is logged and the file
    // stays in place with a copy beside it, whereas a damaged file is logged and moved away.
    EXPECT_EQ(DataPersistent::ReadDataExist<Profile>("DailyRewardPersistentDataPath"), nullptr);
    EXPECT_TRUE(Debug::Captured().empty());
    EXPECT_EQ(Contents("DailyRewardPersistentDataPath"), before);
    // The owner saves a fresh record over it next; a copy survives that.
    EXPECT_EQ(Contents("DailyRewardPersistentDataPath.corrupt"), before);
}

// A profile that breaks twice keeps the copy with the real progress: every damaged file gets a
// place of its own, the first ones kept, the newest taking the last place once all are taken.
TEST_F(DataPersistentTest, UnreadableFilesReadAsEmptyLogAndAreKeptAsideGenerationByGeneration) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    ASSERT_TRUE(DataPersistent::Flush());
    const std::string whole = Contents("UserDataPath");
    // Six damaged contents compete for five places. Entries 0 to 3 settle in .corrupt to
    // .corrupt.3, entry 4 (xyz) takes .corrupt.4, and entry 5 (last) then replaces it there.
    const std::vector<std::string> damaged{
        whole.substr(0, whole.size() / 2), std::string(), "x", "xy", "xyz", "last"};
    for (const std::string& bytes : damaged) {
        Debug::ClearCaptured();
        Write("UserDataPath", bytes);
        // The bytes were planted behind DataPersistent's back, so this also shows that a read with
        // no save pending looks at the file itself and not at the StarLevel saved earlier.
        EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>("UserDataPath"), nullptr);
        EXPECT_TRUE(Debug::Contains("UserDataPath: ", LogType::Log));
        // The damaged file is moved, not copied, so the name is free again for the next save.
        EXPECT_FALSE(fs::exists(File("UserDataPath")));
    }
    // The names below are written out for five places, the plain suffix and .1 to .4; changing the
    // constant stops the build here until they are adapted.
    static_assert(DataPersistent::kKeptCopies == 5);
    EXPECT_EQ(Contents("UserDataPath.corrupt"), damaged[0]) << "the first damage is never lost";
    EXPECT_EQ(Contents("UserDataPath.corrupt.1"), damaged[1]);
    EXPECT_EQ(Contents("UserDataPath.corrupt.2"), damaged[2]);
    EXPECT_EQ(Contents("UserDataPath.corrupt.3"), damaged[3]);
    EXPECT_EQ(Contents("UserDataPath.corrupt.4"), damaged[5]) << "the newest takes the last place";
    EXPECT_FALSE(fs::exists(File("UserDataPath.corrupt.5")));

    // Full places do not block the name itself: a new save is accepted and read back as usual.
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>("UserDataPath")->starAmount, 3);
}

TEST_F(DataPersistentTest, AFileOfAnotherTypeTwiceKeepsBothCopies) {
    StarLevel star{1, 3};
    Profile profile = fixture::MakeProfile();
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    // The save has not been flushed yet, but the copy set aside must still hold the StarLevel, as
    // the check of .corrupt below shows.
    EXPECT_EQ(DataPersistent::ReadDataExist<Profile>("UserDataPath"), nullptr);
    EXPECT_EQ(DataPersistent::ReadDataExist<Profile>("UserDataPath"), nullptr)
        << "read again, not copied again";
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &profile));
    // Now the roles are swapped: a Profile is stored and a StarLevel is asked for, which is a new
    // mismatch and so earns a second copy.
    EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>("UserDataPath"), nullptr);
    ASSERT_TRUE(DataPersistent::Flush());
    EXPECT_EQ(OnDisk<StarLevel>("UserDataPath.corrupt")->starAmount, 3);
    EXPECT_EQ(OnDisk<Profile>("UserDataPath.corrupt.1")->items, profile.items);
    // Three mismatched reads leave two copies, because the second read met the same content as the
    // first.
    EXPECT_FALSE(fs::exists(File("UserDataPath.corrupt.2")));
}

TEST_F(DataPersistentTest, AMissingFileReadsAsEmptyAndDeletingItDoesNothing) {
    EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>("UserDataPath"), nullptr);
    EXPECT_TRUE(Debug::Contains("Could not find file", LogType::Log));
    // With no file there is nothing to set aside, so an absence must not use up one of the kept
    // places.
    EXPECT_FALSE(fs::exists(File("UserDataPath.corrupt")));
    Debug::ClearCaptured();
    DataPersistent::ClearData("UserDataPath");
    // Deleting a missing file is silent, unlike reading one, which logs.
    EXPECT_TRUE(Debug::Captured().empty());
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    DataPersistent::ClearData("UserDataPath");
    EXPECT_FALSE(fs::exists(File("UserDataPath")));
}

// Only the existence test's true "no such file" is an absence; any other error says what it was
// and leaves the file where it is.
TEST_F(DataPersistentTest, AnExistenceTestThatFailsIsLoggedAsWhatHappened) {
    // The link's target is its own name, resolved in its own folder, so following it loops. The
    // existence test then fails with too many link levels instead of answering that there is no
    // file.
    fs::create_symlink("UserDataPath", File("UserDataPath"));
    EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>("UserDataPath"), nullptr);
    EXPECT_FALSE(Debug::Contains("Could not find file", LogType::Log));
    EXPECT_TRUE(Debug::Contains(File("UserDataPath").string() + ": " +
                                    std::make_error_code(std::errc::too_many_symbolic_link_levels).message(),
                                LogType::Log));
    // is_symlink looks at the link itself; fs::exists would follow the loop and throw.
    EXPECT_TRUE(fs::is_symlink(File("UserDataPath")));
    EXPECT_FALSE(fs::exists(File("UserDataPath.corrupt")));
}

TEST_F(DataPersistentTest, AFailedSaveLogsAndKeepsTheOldFile) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    ASSERT_TRUE(DataPersistent::Flush());
    std::string before = Contents("UserDataPath");
    // A folder where the temporary file should go makes the write fail, even for root.
    fs::create_directory(File("UserDataPath.tmp"));
    StarLevel changed{2, 1};
    // SaveData still returns true, because it only accepts the record; the blocked write shows up
    // as the false result of the flush below.
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &changed));
    EXPECT_FALSE(DataPersistent::Flush());
    EXPECT_TRUE(Debug::Contains("UserDataPath.tmp", LogType::Error));
    EXPECT_EQ(Contents("UserDataPath"), before);
    // Disk and read now disagree on purpose: the file keeps level 1 while the record in memory has
    // level 2.
    EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>("UserDataPath")->level, 2)
        << "the newest record is still what a read sees";
    // A failed write does not count as done, so the record stays in the unsynced count.
    EXPECT_EQ(DataPersistent::UnsyncedCount(), 1u);

    // With the blocking folder gone the same record is saved again, and this time the flush
    // succeeds.
    fs::remove(File("UserDataPath.tmp"));
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &changed));
    EXPECT_TRUE(DataPersistent::Flush());
    EXPECT_EQ(OnDisk<StarLevel>("UserDataPath")->level, 2);
}

TEST_F(DataPersistentTest, ClearAllEmptiesTheDataFolder) {
    StarLevel star{1, 3};
    ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", &star));
    // A nested folder and a file DataPersistent never wrote show that ClearAll removes whatever
    // the data folder holds, while the folder itself stays.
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
    // With false as the last argument the name is taken as a path as it stands. The read below has
    // to pass false too, or the name would be looked up as one of the data folder.
    ASSERT_TRUE(DataPersistent::SaveData(path.string(), &star, false));
    ASSERT_TRUE(DataPersistent::Flush());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(DataPersistent::ReadDataExist<StarLevel>(path.string(), false)->level, 1);
}

// An object at namespace scope, so the scene is registered before main runs. Its builder adds
// nothing; the tests below only need a scene they can enter and leave.
engine::SceneRegistration checkpointScene("Checkpoint", [](engine::Scene&) {});

// Saves once more as the scene is torn down, as a behaviour may on its way out.
class SavesOnDestroy final : public engine::Behaviour {
public:
    std::shared_ptr<Counted> record;
    void OnDestroy() override {
        // Level 99 is set nowhere else, so finding it on disk proves that the save made during
        // teardown was written.
        record->level = 99;
        DataPersistent::SaveData("TimeSchedulePath", record);
    }
};

TEST_F(DataPersistentTest, QuittingWritesTheSavesOfTheTeardownToo) {
    engine::SceneManager::LoadScene("Checkpoint");
    auto* saver = engine::GameObject::Create("saver")->AddComponent<SavesOnDestroy>();
    saver->record = std::make_shared<Counted>();
    // No step or flush follows, so Shutdown has to destroy the scene first and write the saves
    // afterwards. Writing first would leave the record from OnDestroy unsynced and its file
    // missing.
    engine::Runtime::Shutdown();
    EXPECT_EQ(DataPersistent::UnsyncedCount(), 0u);
    EXPECT_EQ(OnDisk<Counted>("TimeSchedulePath")->level, 99);
}

TEST_F(DataPersistentTest, PauseQuitAndSceneChangesAreCheckpoints) {
    engine::SceneManager::LoadScene("Checkpoint");
    // Shared by all cases and saved by shared pointer, so it waits for the frame's end. No case
    // steps or flushes, which leaves the checkpoint alone to take the count from 1 to 0.
    auto profile = std::make_shared<Profile>(fixture::MakeProfile());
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
        // Removes what the previous case wrote, so that the file's existence below speaks for this
        // case only. Quitting comes last in the table because it shuts the runtime down.
        fs::remove(File("UserDataPath"));
        ASSERT_TRUE(DataPersistent::SaveData("UserDataPath", profile));
        EXPECT_EQ(DataPersistent::UnsyncedCount(), 1u) << c.what;
        c.checkpoint();
        EXPECT_EQ(DataPersistent::UnsyncedCount(), 0u) << c.what;
        EXPECT_TRUE(fs::exists(File("UserDataPath"))) << c.what;
    }
}

TEST_F(DataPersistentTest, TexturesRoundTripAsPngFiles) {
    engine::SpriteImage texture;
    texture.width = 3;
    texture.height = 2;
    // Each of the six pixels gets its own red and blue. Pixel 4 is (160, 200, 251) with alpha 0,
    // so the comparison at the end also fails if the colour of a fully transparent pixel is lost.
    for (int i = 0; i < texture.width * texture.height; ++i)
        texture.rgba.insert(texture.rgba.end(),
                            {static_cast<uint8_t>(40 * i), 200, static_cast<uint8_t>(255 - i),
                             static_cast<uint8_t>(i == 4 ? 0 : 255)});
    ASSERT_TRUE(DataPersistent::SaveTexture2D("shot.png", texture));
    EXPECT_TRUE(Debug::Contains("Saving " + File("shot.png").string() + " success!", LogType::Log));
    std::string bytes = Contents("shot.png");
    // A PNG file starts with one non-text byte followed by these three letters, hence the offset
    // of 1.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");

    auto read = DataPersistent::ReadTexture2D("shot.png", 16, 16);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->width, 3) << "the file's own size wins";
    EXPECT_EQ(read->height, 2);
    EXPECT_EQ(read->rgba, texture.rgba);
}

TEST_F(DataPersistentTest, TextureFailuresLogAndGiveNothing) {
    Write("not-an-image", "plain text");
    // A missing file and one that does not decode end the same way: a null result and a log line
    // that starts with the full path.
    for (const char* name : {"missing.png", "not-an-image"}) {
        Debug::ClearCaptured();
        EXPECT_EQ(DataPersistent::ReadTexture2D(name, 4, 4), nullptr) << name;
        EXPECT_TRUE(Debug::Contains(File(name).string() + ": ", LogType::Log)) << name;
    }
    engine::SpriteImage wrongSize;
    wrongSize.width = 2;
    wrongSize.height = 2;
    // A 2 by 2 image with four bytes per pixel needs 16 bytes, and this one has 3. The save must
    // be refused before a file appears.
    wrongSize.rgba.resize(3);
    EXPECT_FALSE(DataPersistent::SaveTexture2D("bad.png", wrongSize));
    EXPECT_TRUE(Debug::Contains("bad.png", LogType::Error));
    EXPECT_FALSE(fs::exists(File("bad.png")));
}
