/*
 * Plays one long shop and workshop session in the real game binary and judges it by the files left
 * behind. The test builds a script, runs the game headless on a temporary data folder, then reads
 * the saved profile, two dumps and the analytics file. The script's steps depend on their order:
 * each claim popup is collected before the next purchase, and the shop is dumped before the back
 * key leaves it.
 */
#include "profile/User.h"

#include "framework/DataPersistent.h"

#include "support/GameRun.h"
#include "support/TempDataDir.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using railfort::testing::ReadAll;

constexpr const char* kCells = "PopupManager/PopupShop/Panel/parentCell/";
constexpr const char* kCollect = "PopupManager/PopupClaimItem/Panel/OkCollect";
constexpr const char* kInfo = "PopupManager/PopupWorkShop/Panel/gunInfor/";

} // namespace

// A player's session, headless and scripted: buy a hammer pack, walk the whole free hammer ladder,
// then build the first main gun, equip it, and drag the main slot onto the extra slot, whose gun the
// main slot then holds.
TEST(ShopScenario, APackTheAdLadderAndAGunBuiltEquippedAndDragged) {
    railfort::testing::TempDataDir dir;
    std::string script = "wait 11\npopup PopupShop\nframes 30\ntap btnHammerIAP\n";
    script +=
        std::string("tap ") + kCells + "pack_hammer499/buttonBuy\nwait 1\ntap " + kCollect + "\nwait 1\n";
    script += "tap btnHammerADS\n";
    // Three seconds let each ad finish and its claim popup open before the collect tap.
    for (int step = 1; step <= 5; ++step)
        script += std::string("tap ") + kCells + "step" + std::to_string(step) + "/buttonBuy\nwait 3\ntap " +
                  kCollect + "\nwait 1\n";
    const auto shopDump = dir.path() / "shop.txt";
    const auto workshopDump = dir.path() / "workshop.txt";
    script += "dump " + shopDump.string() + "\nkey back\nwait 1\npopup PopupWorkShop\nframes 30\n";
    script += std::string("tap ") + kInfo + "unlockButton\ntap " + kInfo + "equipBtn\n";
    // From the main gun's slot to the extra gun's slot, in screen pixels.
    script += "drag 544 140 752 140 0.4\nframes 5\ndump " + workshopDump.string() + "\nquit\n";
    const auto scriptFile = dir.path() / "session.script";
    std::ofstream(scriptFile) << script;
    // The paths are in single quotes so that the shell keeps one with spaces whole, and both
    // output streams go to run.log, which is printed if the exit status is not 0.
    const std::string command = std::string("'") + RAILFORT_BINARY +
                                "' --headless --seconds 60 --seed 7 --data-dir '" + dir.path().string() +
                                "' --script '" + scriptFile.string() + "' > '" +
                                (dir.path() / "run.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(dir.path() / "run.log");

    // The test is a separate process from the game, so it has to be pointed at the same folder
    // before it can read the profile.
    engine::Application::SetPersistentDataPath(dir.path());
    const auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(profile);
    // The pack's 500 and the ladder's 28 make 528, so a reward paid twice or lost shows up here.
    EXPECT_EQ(profile->items.at(ItemID::thorAmount), 500 + 2 + 3 + 5 + 8 + 10);
    // The fifth ad wraps the step counter from 4 back to 0, which the shop dump confirms with step
    // 0 buyable again.
    EXPECT_EQ(profile->items.at(ItemID::adsShopHammerWatched), 0);
    EXPECT_EQ(profile->items.at(ItemID::IAP_Count), 1);
    EXPECT_EQ(profile->listUserGun, (std::vector<ItemID>{ItemID::gun_1}));
    EXPECT_EQ(profile->gunUsing, ItemID::gun_1);
    EXPECT_EQ(profile->items.at(ItemID::TutSlectWorkShop), 1);
    EXPECT_EQ(profile->items.at(ItemID::Manh_NaoSung), 30);

    const std::string shop = ReadAll(shopDump);
    EXPECT_NE(shop.find("offer=Ads step=0 buyable"), std::string::npos) << shop;
    const std::string workshop = ReadAll(workshopDump);
    // After the drag both slots show the extra gun, while each slot's own gun is unchanged: the
    // drop copies the gun across and does not swap the two.
    EXPECT_NE(workshop.find("slot0 [gun=SungPhu1 own=SungChinh2]"), std::string::npos) << workshop;
    EXPECT_NE(workshop.find("slot1 [gun=SungPhu1 own=SungPhu1]"), std::string::npos) << workshop;
    const std::string analytics = ReadAll(dir.path() / "analytics.jsonl");
    EXPECT_NE(analytics.find("pack_hammer499"), std::string::npos);
}
