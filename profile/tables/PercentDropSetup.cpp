/*
 * Parses a drop table into rows kept in file order, each holding piece chances and gold; the
 * normal and the collect table are cached separately on first use.
 */
#include "profile/tables/PercentDropSetup.h"

#include "profile/tables/TableJson.h"

const PercentDropSetup& PercentDropSetup::LoadNormal() {
    static const PercentDropSetup table = FromJson(TableJson::LoadResource(kNormalResourcePath));
    return table;
}

const PercentDropSetup& PercentDropSetup::LoadCollect() {
    static const PercentDropSetup table = FromJson(TableJson::LoadResource(kCollectResourcePath));
    return table;
}

PercentDropSetup PercentDropSetup::FromJson(const nlohmann::json& table) {
    PercentDropSetup data;
    for (const auto& row : TableJson::Array(table, "levelDropPercent")) {
        // A new row starts from the defaults, so a field left out of the file does not inherit the
        // previous row's value.
        PercentDrop drop;
        for (const auto& entry : TableJson::Array(row, "percents")) {
            Percent percent;
            TableJson::Read(entry, "IDManhSung", percent.IDManhSung);
            TableJson::Read(entry, "percent", percent.percent);
            drop.percents.push_back(percent);
        }
        TableJson::Read(row, "goldDrop", drop.goldDrop);
        data.levelDropPercent.push_back(drop);
    }
    return data;
}
