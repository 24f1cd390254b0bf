/*
 * Simulates loading and showing an app-open ad, with scripted settings deciding each outcome. Load
 * waits out the latency, picks a result and hands the caller a shared ad; Show waits again and
 * then calls Open, which claims the screen through FullScreenAd and raises the ad's events. Work
 * is chained through Services::Post, and the delayed steps of a show hold weak pointers, so a
 * pending step doesn't keep an ad alive. The failure count and the settings are shared by all
 * app-open loads.
 */
#include "engine/sdk/AppOpenAd.h"

#include "engine/core/Debug.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/ScriptedLoad.h"
#include "engine/sdk/Services.h"

#include <cmath>

namespace engine::sdk {
namespace {

int& Failures() {
    static int failures = 0;
    return failures;
}

AdFormatSettings& Format() {
    return Services::settings().appOpen;
}

// The queued callback owns the ad until it is delivered. If the game doesn't keep the pointer it
// receives, the ad is freed once that callback is gone.
void PostLoadResult(std::string label, const AppOpenAd::LoadCallback& callback, std::shared_ptr<AppOpenAd> ad,
                    std::optional<AdError> error) {
    Services::Post(Due::Now(), std::move(label), [callback, ad, error] {
        if (callback)
            callback(ad, error);
    });
}

} // namespace

AppOpenAd::AppOpenAd(Key, std::string unitId, ShowOutcome outcome)
    : unitId_(std::move(unitId)), outcome_(outcome) {}

void AppOpenAd::Load(std::string_view unitId, const AdRequest&, LoadCallback callback) {
    std::string unit(unitId);
    // Even these immediate failures are queued, so the callback doesn't run inside Load. An empty
    // unit id is tested first: it gives kLoadFailed whether or not the SDK is initialized.
    if (!MobileAds::initialized() || unit.empty()) {
        AdError error = AdError::Make(unit.empty() ? AdError::kLoadFailed : AdError::kNotInitialized);
        PostLoadResult("app open: load failed " + error.message, callback, nullptr, error);
        return;
    }
    // The label is left empty because the outcome isn't known yet; PostLoadResult supplies one
    // that names it. The unit is captured as a string since the caller's view may be gone by then.
    Services::Post(Due::After(Format().latency), "", [unit, callback] {
        switch (NextLoad(Format(), Failures())) {
        case LoadResult::Failed:
            PostLoadResult("app open: load failed Load failed", callback, nullptr,
                           AdError::Make(AdError::kLoadFailed));
            break;
        case LoadResult::NoFill:
            PostLoadResult("app open: load failed No Fill", callback, nullptr,
                           AdError::Make(AdError::kNoFill));
            break;
        case LoadResult::Filled:
            PostLoadResult("app open: loaded " + unit, callback,
                           std::make_shared<AppOpenAd>(Key{}, unit, Format().Take()), std::nullopt);
            break;
        }
    });
}

bool AppOpenAd::CanShowAd() const {
    return !shown_ && !destroyed_;
}

// weak_from_this needs an ad owned by a shared_ptr, as Load creates it. The locked pointer also
// keeps the ad alive while raise runs, even if a handler drops the game's last reference.
void AppOpenAd::Post(std::string what, std::function<void(AppOpenAd&)> raise) {
    std::weak_ptr<AppOpenAd> self = weak_from_this();
    Services::Post(Due::Now(), "app open: " + std::move(what), [self, raise = std::move(raise)] {
        if (auto ad = self.lock(); ad && !ad->destroyed_)
            raise(*ad);
    });
}

void AppOpenAd::Show() {
    auto fail = [this](int code) {
        AdError error = AdError::Make(code);
        Post("failed to show " + error.message,
             [error](AppOpenAd& ad) { ad.fullScreenContentFailed.Invoke(error); });
    };
    if (!CanShowAd())
        return fail(AdError::kNotReady);
    // Set before the remaining checks, so an attempt that fails below still uses up the ad: a
    // second Show then reports kNotReady.
    shown_ = true;
    if (FullScreenAd::showing())
        return fail(AdError::kAnotherAdShowing);
    if (outcome_.showFails)
        return fail(AdError::kShowFailed);
    std::weak_ptr<AppOpenAd> self = weak_from_this();
    Services::Post(Due::After(Format().latency), "", [self] {
        if (auto ad = self.lock(); ad && !ad->destroyed_)
            ad->Open();
    });
}

void AppOpenAd::Open() {
    std::weak_ptr<AppOpenAd> self = weak_from_this();
    // Begin can still refuse, because another ad may have taken the screen during the latency
    // after Show's own check. The closing callback ignores its bool and holds the ad weakly.
    bool began = FullScreenAd::Begin("app open", "", Format().watchSeconds, [self](bool) {
        auto ad = self.lock();
        if (!ad)
            return;
        ad->Post("closed", [](AppOpenAd& a) { a.fullScreenContentClosed.Invoke(); });
        // Scripts a repeated close: handlers then get two closed events for one show.
        if (ad->outcome_.duplicateClosed)
            ad->Post("closed", [](AppOpenAd& a) { a.fullScreenContentClosed.Invoke(); });
    });
    if (!began) {
        AdError error = AdError::Make(AdError::kAnotherAdShowing);
        fullScreenContentFailed.Invoke(error);
        return;
    }
    Debug::Log("[sdk] app open: opened " + unitId_);
    // Raised directly, while the events below are queued, so handlers see opened before
    // impression, paid and clicked. If a handler destroys the ad here, Post drops those later
    // events.
    fullScreenContentOpened.Invoke();
    // Converts revenue to millionths: 0.0125 becomes 12500. Rounding matters because a product
    // such as 2299.9999 must give 2300, not be cut to 2299.
    AdValue value{static_cast<int64_t>(std::llround(Format().revenue * 1e6)), "USD"};
    Post("impression", [](AppOpenAd& a) { a.impressionRecorded.Invoke(); });
    Post("paid " + std::to_string(value.valueMicros) + " " + value.currencyCode,
         [value](AppOpenAd& a) { a.paid.Invoke(value); });
    if (outcome_.clicked)
        Post("clicked", [](AppOpenAd& a) { a.clicked.Invoke(); });
}

void AppOpenAd::Destroy() {
    destroyed_ = true;
}

} // namespace engine::sdk
