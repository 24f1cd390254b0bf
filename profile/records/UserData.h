#pragma once

#include "profile/ItemID.h"
#include "profile/records/GameMode.h"
#include "profile/records/Player.h"
#include "profile/records/Quest.h"
#include "profile/records/StarLevel.h"
#include "profile/records/Talent.h"
#include "profile/records/UserBot.h"
#include "profile/records/UserCar.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Everything the profile file stores. Records are shared objects: the equipped hero of a slot is
// one of the entries of that slot's list, and stays so across a save and a load.
struct UserData {
    std::map<ItemID, std::int32_t> items;
    bool tutCompleted = false;
    std::int32_t sessionCount = -1;
    std::vector<std::int32_t> completedTutID;
    std::vector<ItemID> listUserGun;
    ItemID gunUsing = ItemID::None;
    std::vector<ItemID> listBotGun;
    ItemID gunBotUsing = ItemID::None;
    std::vector<ItemID> bots;
    std::shared_ptr<Player> player;
    std::shared_ptr<UserCar> car;
    GameMode gameMode = GameMode::Home;
    std::vector<std::shared_ptr<StarLevel>> listStarLevel;
    std::vector<ItemID> listCharSkin;
    ItemID currentPlayerSkin = ItemID::None;
    ItemID currentBot1Skin = ItemID::None;
    ItemID currentBot2Skin = ItemID::None;
    ItemID currentBot3Skin = ItemID::None;
    std::int32_t indexBtnTut = 0;
    std::int32_t totalSpin = 0;
    std::vector<std::shared_ptr<Talent>> userTalents;
    std::vector<ItemID> gunclaim;
    std::vector<std::shared_ptr<UserBot>> userPlayers;
    std::shared_ptr<UserBot> userPlayerUsing;
    std::vector<std::shared_ptr<UserBot>> userBots1;
    std::vector<std::shared_ptr<UserBot>> userBots2;
    std::vector<std::shared_ptr<UserBot>> userBots3;
    std::shared_ptr<UserBot> userBot1Using;
    std::shared_ptr<UserBot> userBot2Using;
    std::shared_ptr<UserBot> userBot3Using;
    std::vector<std::shared_ptr<Quest>> dailyQuest;
    std::vector<std::shared_ptr<Quest>> dailyQuestWeek;
    bool isSpinDaily = false;
    std::string dateStartQuest;
    std::string dateStartQuestWeek;

    // Fills a new record with the first-run profile. Runs while the record is already the live one,
    // so its counter writes go through the profile's setter.
    void Init();

    // The crew of a new profile: pistol, rifle and bazooka bots, in slot order.
    static std::vector<ItemID> FirstBots();
    // A copy of the first row of the car table.
    static std::shared_ptr<UserCar> FirstCar();
    // Today at 00:00 minus the given days, as the quest screens read a period start.
    static std::string QuestStartText(int daysBack);
    // Fresh profile copies of hero table rows.
    static std::vector<std::shared_ptr<UserBot>> CopyHeroes(const std::vector<UserBot>& rows);

    static constexpr std::string_view TypeName = "UserData";
    template <class F> void Describe(F& f) {
        f("items", items);
        f("tutCompleted", tutCompleted);
        f("sessionCount", sessionCount);
        f("completedTutID", completedTutID);
        f("listUserGun", listUserGun);
        f("gunUsing", gunUsing);
        f("listBotGun", listBotGun);
        f("gunBotUsing", gunBotUsing);
        f("bots", bots);
        f("player", player);
        f("car", car);
        f("gameMode", gameMode);
        f("listStarLevel", listStarLevel);
        f("listCharSkin", listCharSkin);
        f("currentPlayerSkin", currentPlayerSkin);
        f("currentBot1Skin", currentBot1Skin);
        f("currentBot2Skin", currentBot2Skin);
        f("currentBot3Skin", currentBot3Skin);
        f("indexBtnTut", indexBtnTut);
        f("totalSpin", totalSpin);
        f("userTalents", userTalents);
        f("gunclaim", gunclaim);
        f("userPlayers", userPlayers);
        f("userPlayerUsing", userPlayerUsing);
        f("userBots1", userBots1);
        f("userBots2", userBots2);
        f("userBots3", userBots3);
        f("userBot1Using", userBot1Using);
        f("userBot2Using", userBot2Using);
        f("userBot3Using", userBot3Using);
        f("dailyQuest", dailyQuest);
        f("dailyQuestWeek", dailyQuestWeek);
        f("isSpinDaily", isSpinDaily);
        f("dateStartQuest", dateStartQuest);
        f("dateStartQuestWeek", dateStartQuestWeek);
    }
};
