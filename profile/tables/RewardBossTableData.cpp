/*
 * Parses the boss rewards on the first load and hands the same table to later callers.
 */
#include "profile/tables/RewardBossTableData.h"

#include "profile/tables/TableJson.h"

const RewardBossTableData& RewardBossTableData::Load() {
    static const RewardBossTableData table = FromJson(TableJson::LoadResource(kResourcePath));
    return table;
}

RewardBossTableData RewardBossTableData::FromJson(const nlohmann::json& table) {
    RewardBossTableData data;
    for (const auto& row : TableJson::Array(table, "rewardConfig")) {
        LevelBossReward reward;
        TableJson::Read(row, "gold", reward.gold);
        TableJson::Read(row, "ticket", reward.ticket);
        TableJson::Read(row, "skin", reward.skin);
        // Pushed even if its fields were missing, because a skipped row would shift later boss
        // levels onto the wrong reward.
        data.rewardConfig.push_back(reward);
    }
    TableJson::Read(table, "rewardState", data.rewardState);
    return data;
}
