#pragma once

#include "engine/sdk/AdTypes.h"

// Reports what ads earned to the attribution service.
class AnalyticsRevenueAds final {
public:
    // A mediation impression, in US dollars.
    static void SendRevToAdjust(const engine::sdk::ImpressionData& impression);
    // An app-open ad's paid value, already in US dollars.
    static void SendRevAOAToAdjust(double revenue);
};
