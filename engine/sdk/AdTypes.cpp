/*
 * Gives ad error codes their messages and writes the ad records as one-line text, keeping no
 * state.
 */
#include "engine/sdk/AdTypes.h"

#include <nlohmann/json.hpp>

namespace engine::sdk {

// An unlisted code keeps its number under a general message, so 42 prints as "42 : Unknown error".
AdError AdError::Make(int code) {
    switch (code) {
    case kNoFill:
        return {code, "No Fill"};
    case kLoadFailed:
        return {code, "Load failed"};
    case kShowFailed:
        return {code, "Show failed"};
    case kNotReady:
        return {code, "No ad ready to show"};
    case kAnotherAdShowing:
        return {code, "Another ad is showing"};
    case kNotInitialized:
        return {code, "SDK not initialized"};
    default:
        return {code, "Unknown error"};
    }
}

std::string AdError::ToString() const {
    return std::to_string(code) + " : " + message;
}

std::string AdInfo::ToString() const {
    // ordered_json keeps the keys in the order written here, where plain json would sort them.
    // dump throws if a string is not valid UTF-8.
    nlohmann::ordered_json j{
        {"adUnit", adUnit},       {"adNetwork", adNetwork}, {"instanceName", instanceName},
        {"placement", placement}, {"revenue", revenue},     {"auctionId", auctionId}};
    return j.dump();
}

std::string AdPlacement::ToString() const {
    return name + " (" + std::to_string(rewardAmount) + " " + rewardName + ")";
}

// `allData` is left out. std::to_string writes the revenue with six decimals, so 0.0125 shows as
// 0.012500.
std::string ImpressionData::ToString() const {
    return "adUnit: " + adUnit + ", adNetwork: " + adNetwork + ", placement: " + placement +
           ", country: " + country + ", instanceName: " + instanceName +
           ", revenue: " + std::to_string(revenue);
}

} // namespace engine::sdk
