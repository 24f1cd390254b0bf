#pragma once

#include "profile/records/UserCar.h"

#include <cstdint>
#include <memory>
#include <vector>

// The car level table (resource "Scriptable/CarLevelData"). Rows are shared: an upgrade hands the
// row object itself to the profile as its car.
struct CarLevelData {
    float maxDmage = 0;
    float maxHP = 0;
    float maxDef = 0;
    float maxShield = 0;
    float maxSlot = 0;
    float maxCrit = 0;
    std::int32_t levelSlot1 = 0;
    std::int32_t levelSlot2 = 0;
    std::int32_t levelSlot3 = 0;
    std::vector<std::shared_ptr<UserCar>> carLevelDatas;

    static constexpr const char* kResourcePath = "Scriptable/CarLevelData";

    // The table, read once per run like every loaded resource.
    static const CarLevelData& Load();
    static CarLevelData FromJson(const nlohmann::json& table);
};
