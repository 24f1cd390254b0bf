#pragma once

#include "profile/ItemID.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// The chance, in percent, that a gun piece drops.
struct Percent {
    ItemID IDManhSung = ItemID::None;
    std::int32_t percent = 0;
};

struct PercentDrop {
    std::vector<Percent> percents;
    std::int32_t goldDrop = 0;
};

// Gun-piece drop chances by level. The battle holds one for the collection mode and one for the rest.
struct PercentDropSetup {
    std::vector<PercentDrop> levelDropPercent;

    static constexpr const char* kNormalResourcePath = "Scriptable/PercentDropSetup";
    static constexpr const char* kCollectResourcePath = "Scriptable/PercentDropSetupCollect";

    static const PercentDropSetup& LoadNormal();
    static const PercentDropSetup& LoadCollect();
    static PercentDropSetup FromJson(const nlohmann::json& table);
};
