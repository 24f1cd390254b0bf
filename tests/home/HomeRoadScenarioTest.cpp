#include "profile/ItemID.h"
#include "profile/records/UserData.h"

#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "engine/serial/Serializer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

using railfort::testing::ReadAll;
using railfort::testing::RunGame;

std::string Director(const std::filesystem::path& dump) {
    std::smatch m;
    const std::string text = ReadAll(dump);
    return std::regex_search(text, m, std::regex("GameManager \\[[^\n]*")) ? m.str() : std::string();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The battle's set-up as a player meets it from the second stage on: no trial hero, the first
// booster card.
std::string BattleSetUp() {
    return "tap PopupManager/PopupTryHero/Panel/btnClose\nwait 3\n"
           "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0\nwait 5\n";
}

std::string Dump(const std::filesystem::path& d, const char* name) {
    return "dump " + (d / name).string() + "\n";
}

} // namespace

// From a first start: the tutorial battle comes first and the home face after it; from the mode
// choice a campaign, an endless and a collection battle each start behind their gate and end back
// home. The endless mode's ad is paid once and opens it; the collection play costs its ad and
// counts against the day.
TEST(HomeRoadScenario, AFirstStartPlaysTheTutorialThenEveryModeFromHome) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path d = dir.path();
    const std::string play = "tap selectModeBtn\nwait 1\n";
    const std::string next = "tap PopupManager/PopupSelectMode/Panel/btnNext\nwait 1\n";
    const std::string fight = "tap PopupManager/PopupSelectMode/Panel/btnPlay\nwait 12\n";
    const std::string won = "battle win\nwait 24\ntap PopupManager/PopupGameWin/Panel/btnClaim\nwait 25\n";
    std::ofstream(d / "road.script")
        << "wait 17\n"
        << Dump(d, "tutorial.txt") << "drag 900 500 910 500 0.1\nwait 4\n"
        << "tap Canvas/PlayingPanelController/parentBooster/slot0/ButtonBoosterVip\nwait 2\n"
        << won
        << Dump(d, "home1.txt")
        // The campaign: the reached stage, no gate.
        << play << "tap PopupManager/PopupSelectMode/Panel/btnPlay\nwait 10\n"
        << Dump(d, "campaign.txt") << BattleSetUp() << won
        << Dump(d, "home2.txt")
        // Endless: its one ad, then a lost battle.
        << play << next << fight << Dump(d, "endless.txt") << BattleSetUp()
        << "battle lose\nwait 4\ntap PopupManager/PopupRevive/nothanks\nwait 2\n"
        << "tap PopupManager/PopupGameDefeact/btnNoThanks\nwait 8\n"
        << "tap PopupManager/PopupDefeat2/Panel/btnClose\nwait 25\n"
        << Dump(d, "home3.txt")
        // Collection: an ad per play.
        << play << next << next << fight << Dump(d, "collection.txt") << BattleSetUp() << won
        << Dump(d, "home4.txt");
    std::string output;
    ASSERT_EQ(RunGame("--seed 7 --seconds 600 --data-dir " + (d / "data").string() + " --script " +
                          (d / "road.script").string(),
                      output),
              0)
        << output;

    EXPECT_NE(Director(d / "tutorial.txt").find("mode 1"), std::string::npos) << "a first start is a battle";
    for (const char* home : {"home1.txt", "home2.txt", "home3.txt", "home4.txt"})
        EXPECT_NE(Director(d / home).find("[state 0 mode 0"), std::string::npos)
            << home << Director(d / home);
    EXPECT_NE(Director(d / "campaign.txt").find("mode 1"), std::string::npos) << Director(d / "campaign.txt");
    EXPECT_NE(Director(d / "endless.txt").find("mode 4"), std::string::npos) << Director(d / "endless.txt");
    EXPECT_NE(Director(d / "collection.txt").find("mode 3"), std::string::npos)
        << Director(d / "collection.txt");
    EXPECT_GT(Count(output, "\"placement\":\"PlayModeEndless\""), 0) << output;
    EXPECT_GT(Count(output, "\"placement\":\"PlayModeCollect\""), 0) << output;

    auto read = engine::serial::Deserialize<UserData>(ReadAll(d / "data" / "UserDataPath"));
    ASSERT_EQ(read.status, engine::serial::ReadStatus::Ok);
    EXPECT_EQ(read.value.items[ItemID::TutPlay], 4);
    EXPECT_EQ(read.value.items[ItemID::PlayingLevel], 2);
    EXPECT_EQ(read.value.items[ItemID::AdsEndLessMode], 1);
    EXPECT_EQ(read.value.items[ItemID::AdsCollectMode], 1);
}
