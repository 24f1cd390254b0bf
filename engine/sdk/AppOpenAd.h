#pragma once

#include "engine/core/Event.h"
#include "engine/sdk/AdTypes.h"
#include "engine/sdk/MobileAds.h"
#include "engine/sdk/ServiceSettings.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sdk {

// A loaded app-open ad of the mobile-ads SDK; shown at most once. Callbacks queued for an ad the
// game has let go of, or destroyed, are dropped.
//
// Scripted outcomes (settings ads.appOpen): a no-fill is used up by the load that meets it; the
// loaded ad keeps the outcome of its opportunity for its show.
class AppOpenAd final : public std::enable_shared_from_this<AppOpenAd> {
    struct Key {};

public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;

    static void Load(std::string_view unitId, const AdRequest& request, LoadCallback callback);

    AppOpenAd(Key, std::string unitId, ShowOutcome outcome);

    bool CanShowAd() const;
    void Show();
    void Destroy();
    const std::string& unitId() const { return unitId_; }

    Event<> fullScreenContentClosed;
    Event<const AdError&> fullScreenContentFailed;
    Event<> fullScreenContentOpened;
    Event<> impressionRecorded;
    Event<> clicked;
    Event<const AdValue&> paid;

private:
    void Post(std::string what, std::function<void(AppOpenAd&)> raise);
    void Open();

    std::string unitId_;
    ShowOutcome outcome_;
    bool shown_ = false;
    bool destroyed_ = false;
};

} // namespace engine::sdk
