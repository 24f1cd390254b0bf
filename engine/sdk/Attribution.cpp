/*
 * Records ad-revenue reports by writing each one as a JSON line and then adding a copy to a list
 * that lives as long as the process. The game time goes into the line alone; the copy in memory
 * doesn't have it.
 */
#include "engine/sdk/Attribution.h"

#include "engine/core/Time.h"
#include "engine/sdk/JsonLines.h"

namespace engine::sdk {
namespace {

std::vector<AdRevenue>& Reports() {
    static std::vector<AdRevenue> reports;
    return reports;
}

} // namespace

void Attribution::TrackAdRevenue(const AdRevenue& r) {
    AppendJsonLine("revenue.jsonl", nlohmann::ordered_json{{"source", r.source()},
                                                           {"revenue", r.revenue()},
                                                           {"currency", r.currency()},
                                                           {"network", r.network()},
                                                           {"unit", r.unit()},
                                                           {"placement", r.placement()},
                                                           {"gameTime", Time::timeAsDouble}});
    Reports().push_back(r);
}

// Refers to the live list, so references to its elements may dangle after another report is
// tracked.
const std::vector<AdRevenue>& Attribution::Tracked() {
    return Reports();
}

} // namespace engine::sdk
