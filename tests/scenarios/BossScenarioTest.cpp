#include "framework/DataPersistent.h"
#include "profile/User.h"
#include "profile/records/UserCar.h"
#include "profile/records/UserData.h"
#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "engine/core/Application.h"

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

// A player past the first battles, with a car of that much health.
void Player(const std::filesystem::path& data, float carHealth) {
    engine::Application::SetPersistentDataPath(data);
    User::Instance().Init();
    User::Instance().Item(ItemID::TutPlay) = 4;
    User::Instance().Car()->hp = carHealth;
    User::Instance().Save();
    DataPersistent::Flush();
}

// From the home face into a boss battle: the "boss" command, then the trial hero declined and the
// first booster card taken.
std::string IntoTheFight(const std::string& boss) {
    return "wait 12\nboss " + boss + "\nwait 6\n" +
           "tap PopupManager/PopupTryHero/Panel/btnClose\nwait 1.5\n" +
           "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0\nwait 1\n";
}

// The player's aim for a while: mostly on the boss's line, now and then down at whatever runs at
// the car.
std::string Fight(const std::string& boss, int rounds) {
    const std::string bossLine = boss == "boss_fly" ? "1500 430" : "1500 560";
    std::string script;
    for (int i = 0; i < rounds; ++i)
        script += "drag 900 500 " + bossLine + " 0.3\nwait 8\ndrag 900 500 760 330 0.3\nwait 3\n";
    return script;
}

class BossRun : public ::testing::Test {
protected:
    std::string Run(const std::string& tag, float carHealth, const std::string& script) {
        const std::filesystem::path d = dir.path();
        Player(d / (tag + "_data"), carHealth);
        std::ofstream(d / (tag + ".script")) << script;
        std::string output;
        EXPECT_EQ(RunGame("--seed 11 --data-dir " + (d / (tag + "_data")).string() + " --script " +
                              (d / (tag + ".script")).string(),
                          output),
                  0)
            << output;
        return output;
    }
    std::filesystem::path File(const std::string& name) const { return dir.path() / name; }

    railfort::testing::TempDataDir dir;
};

class BossBattle : public BossRun, public ::testing::WithParamInterface<const char*> {};

// A sturdy car outlasts the boss: the gun brings it down, the battle is won once, and declining the
// multiplied reward takes the player home. The fish's runners that reach the car stand below the
// gun's reach, where only bots can shoot them: a car without bots ends that battle by the script's
// win.
TEST_P(BossBattle, IsWonByShootingTheBossDown) {
    const std::string boss = GetParam();
    const bool byGunAlone = boss != "boss_world_1";
    Run("win", 30000.f,
        IntoTheFight(boss) + Fight(boss, 30) + (byGunAlone ? "" : "battle win\nwait 5\n") + "dump " +
            File("won.txt").string() + "\nwait 2.5\n" +
            "tap PopupManager/PopupGameWin/btnNoThanks\nwait 6\ndump " + File("home.txt").string() + "\n");
    const std::string won = ReadAll(File("won.txt"));
    EXPECT_NE(Line(won, "GameManager \\[").find("[state 4 mode 2"), std::string::npos)
        << Line(won, "GameManager \\[");
    if (byGunAlone) {
        EXPECT_NE(Line(won, "GameManager \\[").find("alive 0 left 0"), std::string::npos);
    }
    EXPECT_NE(Line(won, "PopupGameWin \\[").find("state=Open"), std::string::npos);
    EXPECT_NE(Line(won, "Car---").find("losses 0"), std::string::npos) << Line(won, "Car---");
    const std::string home = ReadAll(File("home.txt"));
    EXPECT_NE(Line(home, "GameManager \\[").find("mode 0"), std::string::npos)
        << Line(home, "GameManager \\[");
}

// Giving up the fight loses it: the revive is offered and, its countdown run out, the defeat is
// shown with the boss still standing.
TEST_P(BossBattle, IsLostWhenTheCarFalls) {
    const std::string boss = GetParam();
    Run("lose", 500.f,
        IntoTheFight(boss) + Fight(boss, 1) + "battle lose\nwait 1\ndump " + File("revive.txt").string() +
            "\nwait 12\ndump " + File("lost.txt").string() + "\n");
    EXPECT_NE(Line(ReadAll(File("revive.txt")), "PopupRevive \\[").find("state=Open"), std::string::npos);
    const std::string lost = ReadAll(File("lost.txt"));
    EXPECT_NE(Line(lost, "GameManager \\[").find("[state 3 mode 2 wave 0 alive 1 left 1"), std::string::npos)
        << Line(lost, "GameManager \\[");
    EXPECT_NE(Line(lost, "PopupGameDefeact \\[").find("state=Open"), std::string::npos) << lost;
    EXPECT_NE(Line(lost, "\n  " + boss + " ").find("[enemy state 3"), std::string::npos)
        << "the boss cheers: " << Line(lost, "\n  " + boss + " ");
}

// The road a player takes: the boss list on the home face, the train's fight button, the move into
// battle and the reload; beaten, the train is saved as beaten.
TEST_F(BossRun, TheBossChosenOnTheHomeFaceIsFoughtAndBeaten) {
    const std::string fight =
        "wait 12\npopup PopupSelectBoss\nwait 1\n"
        "tap PopupManager/PopupSelectBoss/Panel/List/Content/Boss_Train/clickBoss\nwait 15\n"
        "tap PopupManager/PopupTryHero/Panel/btnClose\nwait 1.5\n"
        "tap PopupManager/PopupBooster/Panel/parentBooster/ButtonBooster0\nwait 1\n";
    Run("chosen", 30000.f, fight + Fight("boss_train", 10) + "dump " + File("won.txt").string() + "\n");
    const std::string won = ReadAll(File("won.txt"));
    EXPECT_NE(Line(won, "GameManager \\[").find("[state 4 mode 2 wave 0 alive 0 left 0"), std::string::npos)
        << Line(won, "GameManager \\[");
    engine::Application::SetPersistentDataPath(File("chosen_data"));
    const auto saved = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->items.at(ItemID::boss_train), 2);
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossBattle,
                         ::testing::Values("boss_train", "boss_toilet", "boss_doorfigure", "boss_2",
                                           "boss_banban_red", "boss_fly", "boss_world_dragon_1",
                                           "boss_world_dragon_red", "boss_world_dragon_blue", "boss_world_1",
                                           "boss_world_2"));

} // namespace
