#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// Campaign rewards by level: gold, the evolve material range and the levels that bring a boss reward.
struct RewardStageTableData {
    std::vector<std::int32_t> goldNormalMode;
    std::vector<std::int32_t> dotPhaMin;
    std::vector<std::int32_t> dotPhaMax;
    std::vector<std::int32_t> RewardBoss;

    static constexpr const char* kResourcePath = "Scriptable/RewardStageTableData";

    static const RewardStageTableData& Load();
    static RewardStageTableData FromJson(const nlohmann::json& table);
};
