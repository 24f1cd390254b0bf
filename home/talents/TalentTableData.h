#pragma once

#include "profile/records/Talent.h"

#include <string>
#include <string_view>
#include <vector>

// One row of the talent tree: three normal talents and an optional special fourth.
struct LevelTalentData {
    std::int32_t level = 0;
    std::vector<Talent> talents;
};

// The talent tree, top row first. Read-only: cells and the profile get copies of its talents.
struct TalentTableData {
    static constexpr const char* kResourcePath = "Scriptable/TalentTableData";
    static constexpr std::size_t kNormalPerRow = 3;

    std::vector<LevelTalentData> levelTalentDatas;

    static const TalentTableData& Load();
    static TalentTableData Read(const char* resourcePath);

    static std::string_view TypeName(TalentType type);
    static bool IsSpecial(TalentType type) { return type >= TalentType::ReRoll; }
    // A bonus as the tree prints it: "0.5", "22".
    static std::string Amount(float value);
};
