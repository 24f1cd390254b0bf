#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// One row of the endless rewards, chosen by waves survived / 5.
struct WaveRewardEndless {
    std::int32_t manhDotPhaMin = 0;
    std::int32_t manhDotPhaMax = 0;
    std::int32_t bua = 0; // hammers
};

struct RewardEndLess {
    std::vector<WaveRewardEndless> waveRewardEndlesses;

    static constexpr const char* kResourcePath = "Scriptable/RewardEndLess";

    static const RewardEndLess& Load();
    static RewardEndLess FromJson(const nlohmann::json& table);
};
