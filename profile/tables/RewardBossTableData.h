#pragma once

#include "profile/tables/LevelBossReward.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

// Boss rewards, row = boss level - 1.
struct RewardBossTableData {
    std::vector<LevelBossReward> rewardConfig;
    std::string rewardState; // resource path of the stage table the rows were derived from

    static constexpr const char* kResourcePath = "Scriptable/RewardBossTableData";

    static const RewardBossTableData& Load();
    static RewardBossTableData FromJson(const nlohmann::json& table);
};
