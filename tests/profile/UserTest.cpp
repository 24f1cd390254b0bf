/*
 * Takes the player profile through its life: built on a first run, changed through setters, saved,
 * read by another process, repaired after damage or missing fields, and cleared. The fixture sets
 * the data path, the clock and the analytics manager before a test calls Init, which loads or
 * builds the profile. A save is queued and reaches the file later, so tests that look at the disk
 * flush first, while a read through DataPersistent already sees the queued data. The tests work on
 * the one User instance, and each calls Init before using its data.
 */
#include "profile/User.h"
#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/sdk/Analytics.h"
#include "framework/DataPersistent.h"
#include "framework/GameEvent.h"
#include "profile/tables/CarLevelData.h"
#include "profile/tables/HeroesLevelData.h"
#include "services/FirebaseManager.h"
#include "support/TempDataDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <tuple>
#include <vector>

// POSIX leaves it to the program to declare this variable. The round trip test copies it to build
// the environment of the child process.
extern char** environ;

namespace {

using railfort::testing::TempDataDir;

// Gives each test its own data directory, so a profile left by one test is not found by the next.
class UserTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.path());
        // Init derives the quest start dates from the current time, so a fixed clock is what makes
        // their exact text predictable.
        engine::Clock::SetFixed(engine::DateTime(2026, 3, 10, 15, 30, 0));
        // The profile reports its changes to the analytics manager of the running scene.
        engine::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    }

    std::filesystem::path ProfilePath() const { return dir.path() / User::UserDataPath; }

    // The profile as a fresh run would read it from the file.
    std::shared_ptr<UserData> ReadFile() const {
        // A save still waiting for the end of the frame counts here, which lets tests check a
        // change without running a frame.
        return DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    }

    // The profile the file on disk holds now, saves on their way to it left out.
    UserData OnDisk() const {
        std::string bytes;
        // These are EXPECT checks because the function returns a value, which ASSERT does not
        // allow. After a failure the caller still gets a record, so later mismatches may only be
        // consequences of this one.
        EXPECT_TRUE(engine::ReadFile(ProfilePath(), bytes));
        auto read = engine::serial::Deserialize<UserData>(bytes);
        EXPECT_TRUE(read.ok()) << read.message;
        return read.value;
    }

    TempDataDir dir;
    // Bound while the fixture is constructed, which is before SetUp sets the data path. The
    // profile itself is read later, in Init.
    User& user = User::Instance();
};

// Lists the starting values a new player depends on. A change to the first-run setup is expected
// to show up here.
TEST_F(UserTest, FirstRunBuildsTheStartingProfileAndSavesIt) {
    user.Init();
    EXPECT_FALSE(std::filesystem::exists(ProfilePath())) << "the file is written at the end of the frame";
    // The order matters: the check above needs the state before the frame ends, and the ones below
    // need the save to be on disk, which the flush confirms.
    engine::Runtime::Step(1.0 / 60);
    ASSERT_TRUE(DataPersistent::Flush());
    ASSERT_TRUE(std::filesystem::exists(ProfilePath()));
    const UserData& data = *user.userData;

    EXPECT_EQ(user.Item(ItemID::Gold), 2000);
    const std::vector<std::pair<ItemID, int>> pieces{{ItemID::Manh_NaoSung, 50},
                                                     {ItemID::Manh_BangSung, 2},
                                                     {ItemID::Manh_VoDan, 3},
                                                     {ItemID::Manh_LoXo, 4},
                                                     {ItemID::Manh_ConOc, 5}};
    for (const auto& [piece, amount] : pieces) {
        EXPECT_EQ(user.Item(piece), amount) << ToString(piece);
    }
    EXPECT_EQ(user.Item(ItemID::talentCurrent), 2);
    EXPECT_EQ(user.Item(ItemID::talentCurrentSpecial), 1);
    EXPECT_EQ(user.Item(ItemID::ticket), 1);
    EXPECT_EQ(user.Item(ItemID::Music), 1);
    EXPECT_EQ(user.Item(ItemID::Sound), 1);
    // A counter written as 0 is present in the map, while PlayingLevel was not written and is
    // absent. Reading it through Item still gives 0, so only contains can tell the two apart.
    EXPECT_TRUE(data.items.contains(ItemID::TutBoosterVip));
    EXPECT_FALSE(data.items.contains(ItemID::PlayingLevel));
    EXPECT_EQ(user.Item(ItemID::PlayingLevel), 0);
    // The data asset's default items are merged in.
    EXPECT_EQ(user.Item(ItemID::Vibrate), 1);

    EXPECT_FALSE(data.tutCompleted);
    // Starts one below zero, so that the first increment makes it 0.
    EXPECT_EQ(data.sessionCount, -1);
    EXPECT_TRUE(data.completedTutID.empty());
    EXPECT_TRUE(data.listUserGun.empty());
    EXPECT_EQ(data.gunUsing, ItemID::None);
    EXPECT_EQ(data.listBotGun, std::vector<ItemID>{ItemID::Magma_1});
    EXPECT_EQ(data.gunBotUsing, ItemID::Magma_1);
    EXPECT_EQ(data.bots, (std::vector<ItemID>{ItemID::bot_pistol_1, ItemID::bot_ak_1, ItemID::bot_bazoka_1}));
    ASSERT_TRUE(data.player);
    EXPECT_EQ(data.player->id, ItemID::player_1);
    EXPECT_EQ(data.player->level, 1);

    ASSERT_TRUE(data.car);
    const UserCar& row0 = *CarLevelData::Load().carLevelDatas[0];
    // Compares pointers. If the profile shared the row, any later change to the player's car would
    // also change the loaded table.
    EXPECT_NE(data.car, CarLevelData::Load().carLevelDatas[0]) << "the car is a copy of the row";
    EXPECT_EQ(data.car->skin, row0.skin);
    EXPECT_EQ(data.car->gold, row0.gold);
    EXPECT_EQ(data.car->newSkin, row0.newSkin);

    EXPECT_EQ(data.gameMode, GameMode::Home);
    ASSERT_EQ(data.listStarLevel.size(), 1u);
    EXPECT_EQ(data.listStarLevel[0]->level, 0);
    EXPECT_EQ(data.listStarLevel[0]->starAmount, 0);
    EXPECT_TRUE(data.listCharSkin.empty());
    ASSERT_EQ(data.userTalents.size(), 1u);
    EXPECT_EQ(data.userTalents[0]->talentType, TalentType::Damage);
    EXPECT_EQ(data.userTalents[0]->level, 1);
    EXPECT_EQ(data.userTalents[0]->amountUp, 0.0f);

    const HeroesLevelData& heroes = HeroesLevelData::Load();
    // The hero lists get one entry per table row, and only the first player hero is checked as
    // unlocked and in use. The bot seats stay empty until the player fills them.
    ASSERT_EQ(data.userPlayers.size(), heroes.listPlayers.size());
    EXPECT_TRUE(data.userPlayers[0]->isUnlock);
    EXPECT_TRUE(data.userPlayers[0]->isUsing);
    EXPECT_FALSE(data.userPlayers[1]->isUnlock);
    // The hero in use is the list entry itself, so a change made through one is visible through
    // the other.
    EXPECT_EQ(data.userPlayerUsing, data.userPlayers[0]);
    EXPECT_EQ(data.userBots1.size(), heroes.listBot1.size());
    EXPECT_EQ(data.userBots3.size(), heroes.listBot3.size());
    EXPECT_FALSE(data.userBot1Using);
    EXPECT_FALSE(data.userBot2Using);
    EXPECT_FALSE(data.userBot3Using);
    EXPECT_TRUE(data.dailyQuest.empty());
    EXPECT_TRUE(data.dailyQuestWeek.empty());
    EXPECT_FALSE(data.isSpinDaily);
    // The daily quests start one day before the clock's date and the weekly ones seven days
    // before, both at midnight with the time of day dropped.
    EXPECT_EQ(data.dateStartQuest, "2026-03-09 00:00:00");
    EXPECT_EQ(data.dateStartQuestWeek, "2026-03-03 00:00:00");
}

TEST_F(UserTest, FirstRunWritesItsCountersInOrderThroughTheSetter) {
    // Collects the writes in the order listeners hear of them, so both the values and their
    // sequence can be compared.
    std::vector<std::pair<ItemID, std::int32_t>> written;
    GameEvent::OnItemChanged.AddListener(
        [&](ItemID id, std::int32_t value) { written.emplace_back(id, value); });
    user.Init();
    // Music and Sound stand here twice, because a write is reported even if the value stays the
    // same. Vibrate is missing although the profile ends up with it as 1, which shows that merging
    // the default items raises no event.
    const std::vector<std::pair<ItemID, std::int32_t>> expected{{ItemID::Gold, 2000},
                                                                {ItemID::itemDotPha, 0},
                                                                {ItemID::levelCollectToPlay, 0},
                                                                {ItemID::levelHomeStation, 0},
                                                                {ItemID::thorAmount, 0},
                                                                {ItemID::thorUpgraded, 0},
                                                                {ItemID::Music, 1},
                                                                {ItemID::Sound, 1},
                                                                {ItemID::Manh_NaoSung, 50},
                                                                {ItemID::Manh_BangSung, 2},
                                                                {ItemID::Manh_VoDan, 3},
                                                                {ItemID::Manh_LoXo, 4},
                                                                {ItemID::Manh_ConOc, 5},
                                                                {ItemID::TutPlay, 0},
                                                                {ItemID::solanfreeSkin, 0},
                                                                {ItemID::TutUpgradeWeapon, 0},
                                                                {ItemID::TutUpgradeGara, 0},
                                                                {ItemID::TutUpgradeCar, 0},
                                                                {ItemID::TutBossWorld, 0},
                                                                {ItemID::TutCollectFuel, 0},
                                                                {ItemID::TutEndless, 0},
                                                                {ItemID::TutSelectBoss, 0},
                                                                {ItemID::TutSlectWorkShop, 0},
                                                                {ItemID::tutTalent, 0},
                                                                {ItemID::TutGamePlay, 0},
                                                                {ItemID::TutBooster, 0},
                                                                {ItemID::TutBoosterVip, 0},
                                                                {ItemID::talentCurrent, 2},
                                                                {ItemID::talentCurrentSpecial, 1},
                                                                {ItemID::ticket, 1},
                                                                {ItemID::AdsEndLessMode, 0},
                                                                {ItemID::AdsBossMode, 0},
                                                                {ItemID::expCarCurrent, 0},
                                                                {ItemID::Music, 1},
                                                                {ItemID::Sound, 1}};
    EXPECT_EQ(written, expected);
    // Every counter written is stored, zeros included; the rest of the record keeps its first-run values.
    for (const auto& [id, value] : expected) {
        // The at call throws for an absent id, while the index operator would insert a zero and
        // hide the gap.
        EXPECT_EQ(user.userData->items.at(id), value) << ToString(id);
    }
    const UserData& data = *user.userData;
    EXPECT_EQ(data.currentPlayerSkin, ItemID::None);
    EXPECT_EQ(data.currentBot1Skin, ItemID::None);
    EXPECT_EQ(data.currentBot2Skin, ItemID::None);
    EXPECT_EQ(data.currentBot3Skin, ItemID::None);
    EXPECT_EQ(data.indexBtnTut, 0);
    EXPECT_EQ(data.totalSpin, 0);
    EXPECT_TRUE(data.gunclaim.empty());
    EXPECT_EQ(data.userBots2.size(), HeroesLevelData::Load().listBot2.size());
    const UserCar& row0 = *CarLevelData::Load().carLevelDatas[0];
    const UserCar& car = *data.car;
    // Compares twelve fields in one expression, in the same order on both sides. A field added to
    // the car needs an entry in both lists or it goes unchecked.
    EXPECT_EQ(std::tie(car.level, car.skin, car.gun, car.slot, car.exp, car.gold, car.damage, car.hp,
                       car.crit, car.def, car.expNeedToNewSkin, car.newSkin),
              std::tie(row0.level, row0.skin, row0.gun, row0.slot, row0.exp, row0.gold, row0.damage, row0.hp,
                       row0.crit, row0.def, row0.expNeedToNewSkin, row0.newSkin));
}

// Round trip: the parent builds and saves a profile, a fresh process reads it back.
constexpr const char* kRoundTripDirVariable = "RAILFORT_PROFILE_ROUND_TRIP_DIR";
// A child that skips its test, or whose filter matches nothing, also exits with 0. The marker file
// is what proves that the checks ran.
constexpr const char* kReadBackMarker = "read-back-checked";
// An id without an enumerator, used to show that the profile stores and reports such keys like
// named ones.
constexpr ItemID kUnnamed = static_cast<ItemID>(250);

// Fills the profile with values a first run would not produce, flushes it, then starts this same
// program again to run only the reading test. A new process has none of this one's memory, so
// whatever it finds came from the file.
TEST_F(UserTest, RoundTripThroughTheFileInAFreshProcess) {
    user.Init();
    user.Item(kUnnamed) = 77;
    user.Item(ItemID::PlayingLevel) = 12;
    // Points at the list's second entry, so the edits below apply to the bot in use as well. The
    // reader expects the two to be one object again after loading.
    user.userData->userBot2Using = user.UserBots2()[1];
    user.UserBots2()[1]->isUnlock = true;
    user.UserBots2()[1]->level = 4;
    // Puts a list of rewards inside a record that is itself in a list, so the format is tested at
    // depth. The reader looks for the innermost amount, 300.
    user.userData->dailyQuest.push_back(
        std::make_shared<Quest>(Quest{ItemID::Kill100Zombies,
                                      "Kill",
                                      "Kill 100 zombies",
                                      100,
                                      QuestMode::Hard,
                                      {std::make_shared<QuestReward>(QuestReward{ItemID::Gold, 300})},
                                      true,
                                      false,
                                      DoQuest::OpenBoss}));
    user.ListCharSkin().push_back(ItemID::luffy);
    user.DateStartQuest("2026-03-10 00:00:00");

    // A checkpoint: what the fresh process reads is on disk.
    ASSERT_TRUE(DataPersistent::Flush());
    // On Linux this link names the running program, whatever directory or command it was started
    // from.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Limits the child to the reading test. Without the filter it would run this test too and
    // start yet another process.
    const std::string filter = "--gtest_filter=UserTest.ReadBackInFreshProcess";
    const std::string variable = std::string(kRoundTripDirVariable) + "=" + dir.path().string();
    // Holds bare pointers, so the strings behind them must live until the spawn call is done. That
    // is why the assignment text is kept in a named variable and not passed as a temporary.
    std::vector<char*> env;
    // The child gets the whole environment of the parent plus one variable, because the spawn call
    // passes on only what is listed.
    for (char** e = environ; *e; ++e) {
        env.push_back(*e);
    }
    env.push_back(const_cast<char*>(variable.c_str()));
    // The array carries no length, so a null pointer has to mark its end; the argument list below
    // ends the same way.
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = 0;
    // Returns 0 on success and otherwise the error number itself.
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, env.data()), 0);
    int status = 0;
    // Blocks until the child has ended, so the exit code and the marker are looked at only once
    // they are final.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code has a meaning only after a normal exit. A child ended by a signal stops the
    // test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the fresh process did not read the profile back";
    EXPECT_TRUE(std::filesystem::exists(dir.path() / kReadBackMarker)) << "the fresh process ran no check";
}

// The second half of the round trip. In an ordinary run the variable is unset and the test skips
// itself; in the child it names the directory the parent filled.
TEST_F(UserTest, ReadBackInFreshProcess) {
    const char* saved = std::getenv(kRoundTripDirVariable);
    if (!saved) {
        GTEST_SKIP() << "runs inside the round trip test";
    }
    // Replaces the empty directory chosen by SetUp. It must come before Init, which would
    // otherwise build a first-run profile there.
    engine::Application::SetPersistentDataPath(saved);
    user.Init();
    const UserData& data = *user.userData;
    // The values 77 here and 12 below come only from the parent's writes. Gold and the session
    // count match a first run, so they could not show on their own that the file was read.
    EXPECT_EQ(user.Item(kUnnamed), 77);
    EXPECT_EQ(ToString(kUnnamed), "250");
    EXPECT_EQ(user.Item(ItemID::PlayingLevel), 12);
    EXPECT_EQ(user.Item(ItemID::Gold), 2000);
    EXPECT_EQ(data.sessionCount, -1);
    ASSERT_FALSE(data.userPlayers.empty());
    EXPECT_EQ(data.userPlayerUsing, data.userPlayers[0]) << "the equipped hero is its list entry";
    // Pointer equality again: loading must restore the shared entry and not make an equal copy, or
    // upgrades to the bot in use would miss the list.
    EXPECT_EQ(data.userBot2Using, data.userBots2[1]);
    EXPECT_EQ(data.userBots2[1]->level, 4);
    EXPECT_FALSE(data.userBot1Using);
    ASSERT_EQ(data.dailyQuest.size(), 1u);
    const Quest& quest = *data.dailyQuest[0];
    EXPECT_EQ(quest.questID, ItemID::Kill100Zombies);
    EXPECT_EQ(quest.questDecs, "Kill 100 zombies");
    EXPECT_EQ(quest.questMode, QuestMode::Hard);
    ASSERT_EQ(quest.questReward.size(), 1u);
    EXPECT_EQ(quest.questReward[0]->rewardAmount, 300);
    EXPECT_EQ(quest.doQuest, DoQuest::OpenBoss);
    EXPECT_EQ(data.listCharSkin, std::vector<ItemID>{ItemID::luffy});
    EXPECT_EQ(data.car->skin, ItemID::car_5);
    EXPECT_EQ(data.listBotGun, std::vector<ItemID>{ItemID::Magma_1});
    EXPECT_EQ(data.dateStartQuest, "2026-03-10 00:00:00");
    EXPECT_EQ(data.dateStartQuestWeek, "2026-03-03 00:00:00");
    // An ASSERT leaves the test early and an EXPECT only records its failure, so this condition
    // keeps the marker from being written in either case.
    if (!HasFailure()) {
        std::ofstream(std::filesystem::path(saved) / kReadBackMarker) << "ok";
    }
}

// One write through the item setter: the state before it, the new value, the placement and the
// analytics event it should cause. The text in what also becomes the test's name.
struct SetterCase {
    const char* what;
    ItemID id;
    std::optional<int> stored; // nothing: the id is absent before the write
    int value;
    AdLocation location;
    const char* event; // the analytics event sent, or nullptr
    // The size of the change without a sign, so going from 2000 to 1500 is 500. It is not looked
    // at when no event is expected.
    int amount;
};

void PrintTo(const SetterCase& c, std::ostream* os) {
    *os << c.what;
}

class UserSetter : public UserTest, public ::testing::WithParamInterface<SetterCase> {};

// Fixes the order inside the setter: analytics first, then the save, then the listeners. A
// listener can therefore read the profile back and find the new value.
TEST_P(UserSetter, ReportsTheChangeThenSavesBeforeTheEvent) {
    const SetterCase& c = GetParam();
    user.Init();
    if (c.stored) {
        // Goes straight to the map, so preparing the old value raises no event and queues no save
        // of its own.
        user.userData->items[c.id] = *c.stored;
    } else {
        user.userData->items.erase(c.id);
    }
    // Drops what Init logged, so that text found later can only come from the write under test.
    engine::Debug::ClearCaptured();

    int events = 0;
    // The checks in this listener run in the middle of the setter, at the moment of notification.
    // They would be skipped silently if it were not called, which is why the calls are counted and
    // compared with 1 below.
    const auto token = GameEvent::OnItemChanged.AddListener([&](ItemID id, std::int32_t value) {
        ++events;
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(value, c.value);
        // The profile is saved when listeners hear of it: a read sees the new value, and the
        // file gets it at the end of the frame.
        EXPECT_EQ(DataPersistent::UnsyncedCount(), 1u);
        const auto saved = ReadFile();
        // Leaves only the listener when it fails; the test body goes on after the assignment.
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->items.at(c.id), c.value);
        // And analytics was told before.
        if (c.event) {
            EXPECT_TRUE(engine::Debug::Contains(c.event));
        }
    });
    user.Item(c.id, c.location) = c.value;
    // The listener refers to local variables of this test, so it has to be gone before they are.
    GameEvent::OnItemChanged.RemoveListener(token);
    engine::Runtime::Step(1.0 / 60);
    ASSERT_TRUE(DataPersistent::Flush());
    EXPECT_EQ(OnDisk().items.at(c.id), c.value);

    EXPECT_EQ(events, 1);
    EXPECT_EQ(user.Item(c.id), c.value);
    const bool earn = engine::Debug::Contains("earn_virtual_currency");
    const bool spend = engine::Debug::Contains("spend_virtual_currency");
    if (!c.event) {
        EXPECT_FALSE(earn || spend);
    } else {
        EXPECT_TRUE(engine::Debug::Contains(c.event));
        // The two flags add up as numbers, so exactly one of the event names may have been logged,
        // not both.
        EXPECT_EQ(earn + spend, 1);
        // The log is searched for one continuous text, so the three parameters must appear in this
        // order. For gold going from 2000 to 2500 the value part is 500.
        const std::string values = "item_id: " + ToString(c.id) + ", value: " + std::to_string(c.amount) +
                                   ", placement: " + ToString(c.location);
        EXPECT_TRUE(engine::Debug::Contains(values)) << values;
    }
}

// Only gold with a placement is reported. A higher value is an earning and anything else a spend,
// so an unchanged 2000 is a spend of 0. An absent id counts as 0 before the write, which makes 300
// an earning of 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserSetter,
    ::testing::Values(
        SetterCase{"gold earned under a placement", ItemID::Gold, 2000, 2500, AdLocation::Spin,
                   "earn_virtual_currency", 500},
        SetterCase{"gold spent", ItemID::Gold, 2000, 1500, AdLocation::ShopPack, "spend_virtual_currency",
                   500},
        SetterCase{"the same value is a spend of 0", ItemID::Gold, 2000, 2000, AdLocation::Revive,
                   "spend_virtual_currency", 0},
        SetterCase{"no placement reports nothing", ItemID::Gold, 2000, 2600, AdLocation::None, nullptr, 0},
        SetterCase{"absent gold is earned whole", ItemID::Gold, std::nullopt, 300, AdLocation::EndGame,
                   "earn_virtual_currency", 300},
        SetterCase{"other items report nothing", ItemID::ticket, 1, 5, AdLocation::Spin, nullptr, 0},
        SetterCase{"level going down", ItemID::PlayingLevel, 9, 3, AdLocation::None, nullptr, 0},
        SetterCase{"days played", ItemID::days_playing, std::nullopt, 4, AdLocation::None, nullptr, 0},
        SetterCase{"an unnamed id is a key like any", kUnnamed, std::nullopt, 8, AdLocation::Spin, nullptr,
                   0}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names may not contain spaces, so "gold spent" becomes "goldspent"; descriptions
        // that differ only in spaces or punctuation would collide. The cast is needed because
        // isalnum is undefined for negative characters.
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// Once analytics runs, the day and level counters and every gold change set their user properties.
TEST_F(UserTest, CounterWritesSetTheirUserProperties) {
    user.Init();
    user.Item(ItemID::PlayingLevel) = 9;
    // The analytics manager needs some frames to get ready, and the assertion below confirms that
    // it has.
    for (int frame = 0; frame < 3; ++frame) {
        engine::Runtime::Step(1.0 / 60);
    }
    ASSERT_TRUE(FirebaseManager::Instance()->firebaseInitialized());
    // Remembers where the log stands, so that records from the start-up and from the level of 9
    // are left out of the comparison.
    const std::size_t before = engine::sdk::Analytics::Received().size();

    // Five writes lead to four records. The level and the day count set one property each, and
    // gold with a placement sends a spend of 0 followed by the total spent. Gold without a
    // placement and the ticket add nothing.
    user.Item(ItemID::PlayingLevel) = 3;
    user.Item(ItemID::days_playing) = 4;
    user.Item(ItemID::Gold, AdLocation::Revive) = 2000;
    user.Item(ItemID::Gold) = 2500;
    user.Item(ItemID::ticket, AdLocation::Spin) = 9;

    std::vector<std::string> sent;
    const auto& records = engine::sdk::Analytics::Received();
    for (std::size_t i = before; i < records.size(); ++i) {
        std::string line = records[i].kind + " " + records[i].name;
        if (records[i].parameters.contains("value")) {
            // The dump keeps the JSON form: property values are texts and appear in quotes, while
            // the event's value is a number and does not.
            line += " " + records[i].parameters["value"].dump();
        }
        sent.push_back(line);
    }
    const std::vector<std::string> expected{
        "userProperty level_reach \"3\"", "userProperty days_playing \"4\"", "event spend_virtual_currency 0",
        "userProperty total_spent \"0\""};
    EXPECT_EQ(sent, expected);
}

TEST_F(UserTest, CorruptFileGivesAFirstRunProfileAndIsKeptAside) {
    const std::string garbage = "\x00\x01\x02 not a profile \xff\xfe";
    std::ofstream(ProfilePath(), std::ios::binary) << garbage;
    user.Init();
    EXPECT_EQ(user.Item(ItemID::Gold), 2000);
    EXPECT_EQ(user.userData->sessionCount, -1);
    ASSERT_TRUE(ReadFile()) << "a fresh profile replaces the damaged one";
    std::filesystem::path aside = ProfilePath();
    // Appends to the file name itself, where the slash operator would add a directory level, so
    // the kept file is looked for next to the profile.
    aside += ".corrupt";
    std::ifstream kept(aside, std::ios::binary);
    ASSERT_TRUE(kept) << "the damaged file is kept aside";
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
}

// Saves a record with only a few parts filled and expects Init to complete it without touching
// what it holds. Gold stays at 40, while the missing car, player, bots and hero lists are filled
// in from the tables and first-run values.
TEST_F(UserTest, ProfileOfAnInterruptedRunIsRepairedAtLoad) {
    UserData partial;
    partial.items[ItemID::Gold] = 40;
    // The default for this item is 1, so a stored 0 shows whether merging adds only absent ids or
    // overwrites present ones.
    partial.items[ItemID::Vibrate] = 0;
    // A null entry makes the list non-empty but unusable. The repair must notice that and end with
    // one real bot per table row.
    partial.userBots3.push_back(nullptr);
    ASSERT_TRUE(DataPersistent::SaveData(User::UserDataPath, &partial));

    user.Init();
    const UserData& data = *user.userData;
    EXPECT_EQ(user.Item(ItemID::Gold), 40) << "a read profile is not reset";
    EXPECT_EQ(user.Item(ItemID::Vibrate), 0) << "a default item never overrides a stored one";
    EXPECT_EQ(user.Item(ItemID::Music), 1) << "missing default items are merged in";
    ASSERT_TRUE(data.car);
    EXPECT_EQ(data.car->skin, ItemID::car_5);
    EXPECT_EQ(data.bots, UserData::FirstBots()) << "the battle seats bots from this list";
    ASSERT_TRUE(data.player);
    EXPECT_EQ(data.player->id, ItemID::player_1);
    ASSERT_EQ(data.listStarLevel.size(), 1u);
    EXPECT_EQ(data.userPlayers.size(), HeroesLevelData::Load().listPlayers.size());
    EXPECT_EQ(data.userPlayerUsing, data.userPlayers.front());
    EXPECT_TRUE(data.userPlayerUsing->isUnlock);
    EXPECT_EQ(data.userBots3.size(), HeroesLevelData::Load().listBot3.size());
    EXPECT_TRUE(std::ranges::none_of(data.userBots3, [](const auto& bot) { return bot == nullptr; }));
    EXPECT_FALSE(data.dateStartQuest.empty());
    EXPECT_FALSE(user.IsCompletedTutID(3));
}

// The profile record as an older build wrote it, before the tutorial list and most records existed.
struct OlderUserData {
    // Uses the current record's name, so that a file written from this struct can be read back as
    // UserData.
    static constexpr std::string_view TypeName = "UserData";
    std::map<ItemID, std::int32_t> items;
    std::int32_t sessionCount = 0;
    // Fields are saved under the names given here. What is not listed is missing from the file,
    // which is the situation the next test needs.
    template <class F> void Describe(F& f) {
        f("items", items);
        f("sessionCount", sessionCount);
    }
};

// The stored session count of 6 must survive, which tells a loaded profile from a newly built one
// with -1. Missing lists are either left empty or repaired.
TEST_F(UserTest, AProfileLackingFieldsReadsWithThemEmptyOrRepaired) {
    OlderUserData older;
    older.items[ItemID::Gold] = 900;
    older.sessionCount = 6;
    ASSERT_TRUE(DataPersistent::SaveData(User::UserDataPath, &older));

    user.Init();
    const UserData& data = *user.userData;
    EXPECT_EQ(user.Item(ItemID::Gold), 900);
    EXPECT_EQ(data.sessionCount, 6);
    EXPECT_TRUE(data.completedTutID.empty());
    // With an empty list of finished tutorials, a query for any of these ids must simply answer
    // no, for 0 as well.
    for (const int id : {0, 1, 3, 7}) {
        EXPECT_FALSE(user.IsCompletedTutID(id)) << id;
    }
    ASSERT_TRUE(data.car);
    ASSERT_TRUE(data.player);
    EXPECT_EQ(data.bots, UserData::FirstBots());
    EXPECT_FALSE(data.userPlayers.empty());
    EXPECT_FALSE(std::filesystem::exists(ProfilePath().string() + ".corrupt"))
        << "an older shape is no damage";
}

// The setters save by themselves: the profile is read back below with no explicit save in between.
// The session count goes from -1 to 0.
TEST_F(UserTest, SavingPropertiesAndTutorialIds) {
    user.Init();
    user.SessionCount(user.SessionCount() + 1);
    user.SetCompletedTutID(7);
    user.TutCompleted(true);
    // A win followed by a loss leaves one of each and a streak of 0, so the order of these two
    // calls matters for the last counter.
    user.WinRate(true);
    user.WinRate(false);
    const auto saved = ReadFile();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->sessionCount, 0);
    EXPECT_EQ(saved->completedTutID, std::vector<std::int32_t>{7});
    EXPECT_TRUE(saved->tutCompleted);
    EXPECT_TRUE(user.IsCompletedTutID(7));
    EXPECT_EQ(saved->items.at(ItemID::Win), 1);
    EXPECT_EQ(saved->items.at(ItemID::Lose), 1);
    EXPECT_EQ(saved->items.at(ItemID::WinStreak), 0);
    user.Clear();
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
}

} // namespace
