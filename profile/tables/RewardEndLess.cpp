/*
 * Parses the endless rewards once and shares the result, with rows in file order.
 */
#include "profile/tables/RewardEndLess.h"

#include "profile/tables/TableJson.h"

const RewardEndLess& RewardEndLess::Load() {
    static const RewardEndLess table = FromJson(TableJson::LoadResource(kResourcePath));
    return table;
}

RewardEndLess RewardEndLess::FromJson(const nlohmann::json& table) {
    RewardEndLess data;
    for (const auto& row : TableJson::Array(table, "waveRewardEndlesses")) {
        WaveRewardEndless reward;
        TableJson::Read(row, "manhDotPhaMin", reward.manhDotPhaMin);
        TableJson::Read(row, "manhDotPhaMax", reward.manhDotPhaMax);
        TableJson::Read(row, "bua", reward.bua);
        // The position is the lookup key: 12 waves survived give 12 / 5 = 2, the third row pushed.
        data.waveRewardEndlesses.push_back(reward);
    }
    return data;
}
