/*
 * Reads the talent table from its JSON resource and turns talent types and amounts into text.
 */
#include "home/talents/TalentTableData.h"

#include "profile/tables/TableJson.h"

#include <charconv>

// The table is read on the first call only; later calls return the same object, so the reference
// stays valid.
const TalentTableData& TalentTableData::Load() {
    static const TalentTableData table = Read(kResourcePath);
    return table;
}

TalentTableData TalentTableData::Read(const char* resourcePath) {
    TalentTableData table;
    for (const auto& row : TableJson::Array(TableJson::LoadResource(resourcePath), "levelTalentDatas")) {
        LevelTalentData& data = table.levelTalentDatas.emplace_back();
        TableJson::Read(row, "level", data.level);
        for (const auto& entry : TableJson::Array(row, "talents")) {
            Talent& talent = data.talents.emplace_back();
            TableJson::Read(entry, "talentType", talent.talentType);
            TableJson::Read(entry, "amountUp", talent.amountUp);
            TableJson::Read(entry, "gold", talent.gold);
            TableJson::Read(entry, "des", talent.des);
            // The level is read once per row and copied into each talent, because ownership and
            // unlock checks see single talents.
            talent.level = data.level;
        }
    }
    return table;
}

// These names are both labels and sprite file names; a value outside the enum gives an empty one.
std::string_view TalentTableData::TypeName(TalentType type) {
    switch (type) {
    case TalentType::Damage:
        return "Damage";
    case TalentType::HP:
        return "HP";
    case TalentType::Healing:
        return "Healing";
    case TalentType::ReRoll:
        return "ReRoll";
    case TalentType::ATK:
        return "ATK";
    case TalentType::Coin:
        return "Coin";
    }
    return {};
}

std::string TalentTableData::Amount(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return {text, result.ptr};
}
