/*
 * Turns one ad earning into an AdRevenue report tagged with its source, mediation or the
 * mobile-ads SDK, and passes it to Attribution, keeping no state between calls.
 */
#include "services/AnalyticsRevenueAds.h"

#include "engine/sdk/Attribution.h"

#include <string>

using engine::sdk::AdRevenue;
using engine::sdk::Attribution;

void AnalyticsRevenueAds::SendRevToAdjust(const engine::sdk::ImpressionData& impression) {
    AdRevenue revenue{std::string(Attribution::kSourceMediation)};
    revenue.SetRevenue(impression.revenue, "USD");
    revenue.SetAdRevenueNetwork(impression.adNetwork);
    revenue.SetAdRevenueUnit(impression.adUnit);
    revenue.SetAdRevenuePlacement(impression.placement);
    Attribution::TrackAdRevenue(revenue);
}

// Only the amount is known here, so the network is a fixed label and unit and placement stay
// unset.
void AnalyticsRevenueAds::SendRevAOAToAdjust(double revenue) {
    AdRevenue report{std::string(Attribution::kSourceMobileAds)};
    report.SetRevenue(revenue, "USD");
    report.SetAdRevenueNetwork("appopenads");
    Attribution::TrackAdRevenue(report);
}
