/*
 * Parses the campaign rewards once, as parallel lists and not as rows.
 */
#include "profile/tables/RewardStageTableData.h"

#include "profile/tables/TableJson.h"

const RewardStageTableData& RewardStageTableData::Load() {
    static const RewardStageTableData table = FromJson(TableJson::LoadResource(kResourcePath));
    return table;
}

RewardStageTableData RewardStageTableData::FromJson(const nlohmann::json& table) {
    RewardStageTableData data;
    // Each list is read on its own and may differ in length, so an index valid in one need not be
    // valid in another.
    TableJson::Read(table, "goldNormalMode", data.goldNormalMode);
    TableJson::Read(table, "dotPhaMin", data.dotPhaMin);
    TableJson::Read(table, "dotPhaMax", data.dotPhaMax);
    TableJson::Read(table, "RewardBoss", data.RewardBoss);
    return data;
}
