/*
 * Keeps at most one app-open ad in hand and replaces it after use. LoadAOA drops the old ad and
 * requests a new one, OnLoaded stores it or retries, and ShowAdIfAvailable shows it; the ad's
 * close and failure events lead back to LoadAOA. isRequesting and isShowingAd keep
 * ShowAdIfAvailable from starting a second load or a second show.
 */
#include "services/AppOpenAdManager.h"

#include "engine/core/Debug.h"
#include "engine/sdk/Services.h"
#include "framework/BaseScene.h"
#include "services/AnalyticsRevenueAds.h"

using engine::Debug;
using engine::sdk::AdError;
using engine::sdk::AppOpenAd;

namespace {

// Paid values come in millionths of a currency unit: 12500 micros become 0.0125.
constexpr double kMicrosPerUnit = 1'000'000.0;

} // namespace

AppOpenAdManager& AppOpenAdManager::Instance() {
    // The instance lives until the program exits, so the load and ad callbacks can capture this.
    static AppOpenAdManager manager;
    return manager;
}

std::string AppOpenAdManager::ProductionUnit() {
    return engine::sdk::Services::settings().Id("appOpenUnit");
}

std::string AppOpenAdManager::TestUnit() {
    return engine::sdk::Services::settings().Id("appOpenTestUnit");
}

void AppOpenAdManager::LoadAOA() {
    // Each load uses up one attempt at its start: from 3, failed loads leave 2, then 1, then 0, so
    // the third failure in a row ends the retries. A later ShowAdIfAvailable can still start a
    // load, but its failure is not retried.
    numReload -= 1;
    DestroyAppOpenAd();
    isRequesting = true;
    const std::string unit = isEnableTest ? TestUnit() : ProductionUnit();
    Debug::Log("Start request Open App Ads ID: " + unit);
    AppOpenAd::Load(unit, engine::sdk::AdRequest{},
                    [this, unit](std::shared_ptr<AppOpenAd> loaded, std::optional<AdError> error) {
                        OnLoaded(unit, std::move(loaded), error);
                    });
}

void AppOpenAdManager::OnLoaded(const std::string& unit, std::shared_ptr<AppOpenAd> loaded,
                                const std::optional<AdError>& error) {
    if (error || !loaded) {
        Debug::Log("Failed to load AOA id: " + unit +
                   ". Reason: " + (error ? error->message : std::string()));
        isRequesting = false;
        if (numReload >= 1)
            LoadAOA();
        return;
    }
    ad = std::move(loaded);
    numReload = 3;
    isRequesting = false;
    // The start-up show is offered once, to the first load that succeeds. If the splash scene has
    // gone by then, the flag is set all the same and the ad waits for a foreground return.
    if (!isFirstShow) {
        if (Vardo::Core::BaseScene::currentSceneName == SceneName::SplashScene) {
            Debug::Log("First open show aoa");
            ShowAdIfAvailable();
        }
        isFirstShow = true;
    }
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (isShowingAd)
        return;
    if (!ad) {
        if (!isRequesting)
            LoadAOA();
        return;
    }
    AttachHandlers(*ad);
    if (ad->CanShowAd()) {
        ad->Show();
    } else {
        LoadAOA();
    }
}

// Rebound on every show, so a second attempt at the same ad does not double them. Impressions
// and clicks need no handler.
void AppOpenAdManager::AttachHandlers(AppOpenAd& target) {
    target.fullScreenContentClosed.RemoveAllListeners();
    target.fullScreenContentFailed.RemoveAllListeners();
    target.fullScreenContentOpened.RemoveAllListeners();
    target.paid.RemoveAllListeners();
    target.fullScreenContentClosed.AddListener([this] {
        isShowingAd = false;
        LoadAOA();
    });
    // Only the opened event sets isShowingAd, so a failure to open has no flag to clear.
    target.fullScreenContentFailed.AddListener([this](const AdError& error) {
        Debug::LogError("App open ad failed to open full screen content with error : " + error.ToString());
        LoadAOA();
    });
    target.fullScreenContentOpened.AddListener([this] { isShowingAd = true; });
    target.paid.AddListener([](const engine::sdk::AdValue& value) {
        Debug::Log("App open ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
        AnalyticsRevenueAds::SendRevAOAToAdjust(static_cast<double>(value.valueMicros) / kMicrosPerUnit);
    });
}

void AppOpenAdManager::DestroyAppOpenAd() {
    if (!ad)
        return;
    ad->Destroy();
    ad = nullptr;
}
