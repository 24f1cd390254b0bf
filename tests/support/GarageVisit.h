#pragma once

#include "profile/User.h"
#include "profile/records/UserData.h"

#include "framework/DataPersistent.h"

#include "support/GameRun.h"

#include "engine/core/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace railfort::testing {

// A garage visit as a player taps it, headless, in a fresh data folder: a player past the first
// battle with 20000 gold and 10 evolve material opens the garage from the home face, upgrades the
// car (opening the first bot slot), unlocks the pistol bot Cyclops with an ad, levels it, and
// evolves the main hero with gold.
inline void RunGarageVisit(const std::filesystem::path& dir) {
    const auto run = [&dir](const std::string& options, const char* logName) {
        const std::filesystem::path log = dir / logName;
        const std::string command = std::string("'") + RAILFORT_BINARY + "' --headless --seed 5 " + options +
                                    " --data-dir '" + dir.string() + "' > '" + log.string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(log);
    };
    ASSERT_NO_FATAL_FAILURE(run("--seconds 2", "first.log"));
    engine::Application::SetPersistentDataPath(dir);
    auto profile = DataPersistent::ReadDataExist<UserData>(User::UserDataPath);
    ASSERT_TRUE(profile);
    profile->items[ItemID::TutPlay] = 4;
    profile->items[ItemID::Gold] = 20000;
    profile->items[ItemID::itemDotPha] = 10;
    ASSERT_TRUE(DataPersistent::SaveData(User::UserDataPath, profile));
    ASSERT_TRUE(DataPersistent::Flush());

    const std::string panel = "PopupManager/PopupCarUpgrade/Panel/";
    const std::string tab = panel + "GroupSkinUI/";
    const auto tap = [](const std::string& path, double wait = 1.0) {
        return "tap " + path + "\nwait " + std::to_string(wait) + "\n";
    };
    const std::filesystem::path script = dir / "garage.script";
    std::ofstream(script) << "wait 10\ntap carUpgrade\nwait 1\n"
                          << tap(panel + "upgradeCarBtn") << tap(panel + "unlockPop/Card/btnClose")
                          << tap(panel + "skinsButton") << tap(tab + "Bot1Btn")
                          << tap(tab + "groupSkin/char_cyclops") << tap(tab + "unlockSkin", 5.0)
                          << tap(panel + "unlockPop/Card/btnClose") << tap(tab + "levelUp")
                          << tap(tab + "PlayerBtn") << tap(tab + "lockButtonLvUp")
                          << tap(panel + "EvolvePopup/evolveByGoldBtn") << "quit\n";
    ASSERT_NO_FATAL_FAILURE(run("--seconds 60 --script '" + script.string() + "'", "run.log"));
}

} // namespace railfort::testing
