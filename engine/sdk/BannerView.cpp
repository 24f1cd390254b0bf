/*
 * Simulates a banner whose load also produces its impression, revenue and click, since no separate
 * show step raises them. LoadAd checks its preconditions, waits out the latency, then takes a
 * scripted result and queues the matching events through Post. Show and Hide just switch a flag
 * that isVisible reads.
 */
#include "engine/sdk/BannerView.h"

#include "engine/sdk/ScriptedLoad.h"
#include "engine/sdk/Services.h"

#include <cmath>

namespace engine::sdk {
namespace {

// One failure count serves all banner views, so loads of different views advance the same script.
int& Failures() {
    static int failures = 0;
    return failures;
}

AdFormatSettings& Format() {
    return Services::settings().bannerView;
}

} // namespace

std::shared_ptr<BannerView> BannerView::Create(std::string unitId, BannerSize size, BannerPosition position) {
    return std::make_shared<BannerView>(Key{}, std::move(unitId), size, position);
}

BannerView::BannerView(Key, std::string unitId, BannerSize size, BannerPosition position)
    : unitId_(std::move(unitId)), size_(size), position_(position) {}

void BannerView::Post(std::string what, std::function<void(BannerView&)> raise) {
    std::weak_ptr<BannerView> self = weak_from_this();
    Services::Post(Due::Now(), "banner view: " + std::move(what), [self, raise = std::move(raise)] {
        if (auto view = self.lock(); view && !view->destroyed_)
            raise(*view);
    });
}

void BannerView::LoadAd(const AdRequest& request) {
    if (destroyed_)
        return;
    // Remembered even when the load fails right below, but not once the view is destroyed.
    lastRequest_ = request;
    if (!MobileAds::initialized() || unitId_.empty()) {
        AdError error = AdError::Make(unitId_.empty() ? AdError::kLoadFailed : AdError::kNotInitialized);
        Post("load failed " + error.message, [error](BannerView& v) { v.loadFailed.Invoke(error); });
        return;
    }
    std::weak_ptr<BannerView> self = weak_from_this();
    Services::Post(Due::After(Format().latency), "", [self] {
        auto view = self.lock();
        // Leaving before NextLoad means a view destroyed or released during the wait uses up no
        // scripted outcome.
        if (!view || view->destroyed_)
            return;
        LoadResult result = NextLoad(Format(), Failures());
        // A failed reload leaves loaded_ and responseNetwork_ as they were, so a banner that was
        // filled earlier still counts as loaded.
        if (result != LoadResult::Filled) {
            AdError error =
                AdError::Make(result == LoadResult::NoFill ? AdError::kNoFill : AdError::kLoadFailed);
            view->Post("load failed " + error.message,
                       [error](BannerView& v) { v.loadFailed.Invoke(error); });
            return;
        }
        ShowOutcome outcome = Format().Take();
        // Set before the events are queued, so isLoaded and GetResponseInfo already answer for
        // this load when the loaded handler runs.
        view->loaded_ = true;
        view->responseNetwork_ = Services::settings().adNetwork;
        // Revenue in millionths, rounded to the nearest: 0.002 becomes 2000.
        AdValue value{static_cast<int64_t>(std::llround(Format().revenue * 1e6)), "USD"};
        view->Post("loaded " + view->unitId_, [](BannerView& v) { v.loaded.Invoke(); });
        view->Post("impression", [](BannerView& v) { v.impressionRecorded.Invoke(); });
        view->Post("paid " + std::to_string(value.valueMicros) + " " + value.currencyCode,
                   [value](BannerView& v) { v.paid.Invoke(value); });
        if (outcome.clicked)
            view->Post("clicked", [](BannerView& v) { v.clicked.Invoke(); });
    });
}

void BannerView::Show() {
    visible_ = true;
}

void BannerView::Hide() {
    visible_ = false;
}

void BannerView::Destroy() {
    destroyed_ = true;
    // Makes GetResponseInfo return "{ }" again, although the network name is still stored.
    loaded_ = false;
}

std::string BannerView::GetResponseInfo() const {
    return loaded_ ? "{ adapter: " + responseNetwork_ + ", unit: " + unitId_ + " }" : "{ }";
}

} // namespace engine::sdk
