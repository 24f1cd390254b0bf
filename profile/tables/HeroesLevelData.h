#pragma once

#include "profile/records/UserBot.h"

#include <vector>

// The heroes of the player slot and of the pistol, rifle and bazooka bot slots (resource
// "Scriptable/HeroesLevelData"). A new profile copies every row.
struct HeroesLevelData {
    std::vector<UserBot> listPlayers;
    std::vector<UserBot> listBot1;
    std::vector<UserBot> listBot2;
    std::vector<UserBot> listBot3;

    static constexpr const char* kResourcePath = "Scriptable/HeroesLevelData";

    static const HeroesLevelData& Load();
    static HeroesLevelData FromJson(const nlohmann::json& table);
};
