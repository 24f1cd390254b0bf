#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

// One ad-revenue report of the attribution SDK.
class AdRevenue {
public:
    explicit AdRevenue(std::string source) : source_(std::move(source)) {}

    void SetRevenue(double amount, std::string currency) {
        revenue_ = amount;
        currency_ = std::move(currency);
    }
    void SetAdRevenueNetwork(std::string network) { network_ = std::move(network); }
    void SetAdRevenueUnit(std::string unit) { unit_ = std::move(unit); }
    void SetAdRevenuePlacement(std::string placement) { placement_ = std::move(placement); }

    const std::string& source() const { return source_; }
    double revenue() const { return revenue_; }
    const std::string& currency() const { return currency_; }
    const std::string& network() const { return network_; }
    const std::string& unit() const { return unit_; }
    const std::string& placement() const { return placement_; }

private:
    std::string source_;
    double revenue_ = 0.0;
    std::string currency_;
    std::string network_;
    std::string unit_;
    std::string placement_;
};

// The attribution SDK. Tracked reports are kept in memory and appended as JSON lines (source,
// revenue, currency, network, unit, placement, gameTime) to "revenue.jsonl" in the data folder.
class Attribution final {
public:
    // The source names of the two ad SDKs.
    static constexpr std::string_view kSourceMediation = "mediation_sdk";
    static constexpr std::string_view kSourceMobileAds = "mobile_ads_sdk";

    static void TrackAdRevenue(const AdRevenue& revenue);
    static const std::vector<AdRevenue>& Tracked();
};

} // namespace engine::sdk
