#pragma once

#include <cstdint>
#include <string>

namespace engine::sdk {

// Why an ad request failed.
struct AdError {
    static constexpr int kNoFill = 1;
    static constexpr int kLoadFailed = 2;
    static constexpr int kShowFailed = 3;
    static constexpr int kNotReady = 4;
    static constexpr int kAnotherAdShowing = 5;
    static constexpr int kNotInitialized = 6;

    int code = 0;
    std::string message;

    static AdError Make(int code);
    std::string ToString() const;
};

// The ad a mediation callback is about.
struct AdInfo {
    std::string adUnit;
    std::string adNetwork;
    std::string instanceName;
    std::string placement;
    double revenue = 0.0;
    // Tells one impression from another, so a late callback can be tied to the show it belongs to.
    std::string auctionId;

    std::string ToString() const;
};

// The placement a rewarded ad was shown at, with the reward it grants.
struct AdPlacement {
    std::string name;
    std::string rewardName = "Reward";
    int rewardAmount = 1;

    std::string ToString() const;
};

// What one impression earned, reported by the mediation SDK when a full-screen ad opens or a
// banner loads.
struct ImpressionData {
    std::string adUnit;
    std::string adNetwork;
    std::string placement;
    std::string country;
    std::string instanceName;
    double revenue = 0.0;
    std::string allData; // every field as one JSON object

    std::string ToString() const;
};

// What the mobile-ads SDK reports an ad paid, in millionths of the currency.
struct AdValue {
    int64_t valueMicros = 0;
    std::string currencyCode = "USD";
};

} // namespace engine::sdk
