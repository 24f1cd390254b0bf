#pragma once

#include "engine/core/Event.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/MediationBanner.h"
#include "engine/sdk/MobileAds.h"

#include <memory>
#include <string>

namespace engine::sdk {

// A banner of the mobile-ads SDK. Callbacks queued for a view that is destroyed or let go of are
// dropped. Scripted outcomes (settings ads.bannerView) are used up by loads.
class BannerView final : public std::enable_shared_from_this<BannerView> {
    struct Key {};

public:
    static std::shared_ptr<BannerView> Create(std::string unitId, BannerSize size, BannerPosition position);
    BannerView(Key, std::string unitId, BannerSize size, BannerPosition position);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    // The network that answered the last load, as text.
    std::string GetResponseInfo() const;

    const std::string& unitId() const { return unitId_; }
    BannerSize size() const { return size_; }
    BannerPosition position() const { return position_; }
    const AdRequest& lastRequest() const { return lastRequest_; }
    bool isLoaded() const { return loaded_; }
    bool isVisible() const { return visible_ && !destroyed_; }
    bool isDestroyed() const { return destroyed_; }

    Event<> loaded;
    Event<const AdError&> loadFailed;
    Event<const AdValue&> paid;
    Event<> impressionRecorded;
    Event<> clicked;
    Event<> fullScreenContentOpened;
    Event<> fullScreenContentClosed;

private:
    void Post(std::string what, std::function<void(BannerView&)> raise);

    std::string unitId_;
    BannerSize size_;
    BannerPosition position_;
    AdRequest lastRequest_;
    std::string responseNetwork_;
    bool loaded_ = false;
    bool visible_ = true;
    bool destroyed_ = false;
};

} // namespace engine::sdk
