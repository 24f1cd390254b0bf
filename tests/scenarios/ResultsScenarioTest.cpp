#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "profile/records/UserData.h"

#include "engine/serial/Serializer.h"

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

// The gold a claim paid, as the analytics report it; -1 when none.
int PaidGold(const std::string& output) {
    std::smatch m;
    if (!std::regex_search(output, m, std::regex("item_id: Gold, value: (\\d+), placement: EndGame")))
        return -1;
    return std::stoi(m[1]);
}

// The claim pays the held gold times one of the cells' multipliers.
bool IsMultiple(int paid, int gold) {
    return paid == 2 * gold || paid == 3 * gold || paid == 5 * gold;
}

// The gold the saved profile in that data folder holds; -1 when it cannot be read.
int SavedGold(const std::filesystem::path& data) {
    auto read = engine::serial::Deserialize<UserData>(ReadAll(data / "UserDataPath"));
    if (read.status != engine::serial::ReadStatus::Ok)
        return -1;
    auto it = read.value.items.find(ItemID::Gold);
    return it == read.value.items.end() ? 0 : it->second;
}

// A first-run profile's gold.
constexpr int kStartGold = 2000;

int Count(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
}

// A new player's first battle, its aiming hint ended by a touch and its booster hint by calling
// in the drone, then ended by the HUD's test button and played out through the result popups by
// taps.
std::string PlayBattle(const std::filesystem::path& d, const std::string& tag, const std::string& ending,
                       std::string& output) {
    std::ofstream(d / (tag + ".script"))
        << "wait 17\ndrag 900 500 910 500 0.1\nwait 4\n"
        << "tap Canvas/PlayingPanelController/parentBooster/slot0/ButtonBoosterVip\nwait 2\n"
        << ending << "hash " << (d / (tag + "_hash.txt")).string() << "\n";
    EXPECT_EQ(RunGame("--seed 7 --data-dir " + (d / (tag + "_data")).string() + " --script " +
                          (d / (tag + ".script")).string(),
                      output),
              0)
        << output;
    return ReadAll(d / (tag + "_hash.txt"));
}

// A won battle drives to the rest stop and opens the win popup; its claim, paid by an ad, pays the
// doubled gold into the profile once, and the game comes home. One seed, one end.
TEST(ResultsScenario, AWonBattleIsClaimedAndComesHome) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path d = dir.path();
    auto ending = [&](const std::string& tag) {
        return "battle win\nwait 24\ndump " + (d / (tag + "_popup.txt")).string() +
               "\ntap PopupManager/PopupGameWin/Panel/btnClaim\nwait 25\ndump " +
               (d / (tag + "_home.txt")).string() + "\n";
    };
    std::string output;
    const std::string hash = PlayBattle(d, "a", ending("a"), output);
    const std::string popup = ReadAll(d / "a_popup.txt");
    EXPECT_NE(Line(popup, "GameManager \\[").find("[state 4 mode 1"), std::string::npos)
        << Line(popup, "GameManager");
    const std::string win = Line(popup, "PopupGameWin \\[");
    EXPECT_NE(win.find("popup=PopupGameWin gold "), std::string::npos) << win;
    std::smatch gold;
    ASSERT_TRUE(std::regex_search(win, gold, std::regex("gold (\\d+)")));
    EXPECT_TRUE(IsMultiple(PaidGold(output), std::stoi(gold[1]))) << output;
    EXPECT_EQ(Count(output, "placement: EndGame\n"), 1) << "paid once";
    EXPECT_EQ(SavedGold(d / "a_data"), kStartGold + PaidGold(output));
    const std::string home = ReadAll(d / "a_home.txt");
    EXPECT_NE(Line(home, "GameManager \\[").find("[state 0 mode 0"), std::string::npos)
        << Line(home, "GameManager");
    EXPECT_EQ(Line(home, "PopupGameWin \\["), "");

    EXPECT_FALSE(hash.empty());
    std::string again;
    EXPECT_EQ(PlayBattle(d, "b", ending("b"), again), hash);
}

// A lost battle offers the revive; declined, the defeat popup, whose claim, paid by an ad, pays the
// consolation gold once and comes home.
TEST(ResultsScenario, ALostBattleIsDeclinedClaimedAndComesHome) {
    railfort::testing::TempDataDir dir;
    const std::filesystem::path d = dir.path();
    const std::string ending = "battle lose\nwait 1\ndump " + (d / "revive.txt").string() +
                               "\nwait 3\ntap PopupManager/PopupRevive/nothanks\nwait 1\ndump " +
                               (d / "defeat.txt").string() +
                               "\ntap PopupManager/PopupGameDefeact/Panel/btnClaim\nwait 25\ndump " +
                               (d / "home.txt").string() + "\n";
    std::string output;
    PlayBattle(d, "lose", ending, output);
    const std::string revive = ReadAll(d / "revive.txt");
    EXPECT_NE(Line(revive, "GameManager \\[").find("[state 3"), std::string::npos)
        << Line(revive, "GameManager");
    EXPECT_NE(Line(revive, "PopupRevive \\[").find("count 9"), std::string::npos)
        << Line(revive, "PopupRevive");
    const std::string defeat = ReadAll(d / "defeat.txt");
    std::smatch gold;
    const std::string popup = Line(defeat, "PopupGameDefeact \\[");
    ASSERT_TRUE(std::regex_search(popup, gold, std::regex("gold (\\d+)"))) << popup;
    EXPECT_EQ(Line(defeat, "PopupRevive \\["), "");
    EXPECT_TRUE(IsMultiple(PaidGold(output), std::stoi(gold[1]))) << output;
    EXPECT_EQ(Count(output, "placement: EndGame\n"), 1) << "paid once";
    EXPECT_EQ(SavedGold(d / "lose_data"), kStartGold + PaidGold(output));
    const std::string home = ReadAll(d / "home.txt");
    EXPECT_NE(Line(home, "GameManager \\[").find("[state 0 mode 0"), std::string::npos)
        << Line(home, "GameManager");
}

} // namespace
