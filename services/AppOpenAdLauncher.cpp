/*
 * Runs the consent exchange and starts app-open ads from its result. InitConsent asks for the
 * consent state, a good answer leads to the form, and the end of the form leads to ShowAOA if ad
 * requests are allowed. ShowAOA loads the first ad and subscribes to app-state changes, so later
 * foreground returns reach AppOpenAdManager. Both the failed update and the finished form set
 * skipConsent.
 */
#include "services/AppOpenAdLauncher.h"

#include "engine/core/Debug.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/MobileAds.h"
#include "framework/BaseScene.h"
#include "services/AdsManager.h"
#include "services/AppOpenAdManager.h"

#include <string>

using engine::Debug;
using engine::sdk::AppState;
using engine::sdk::AppStateNotifier;
using engine::sdk::FormError;

void AppOpenAdLauncher::InitConsent() {
    skipConsent = false;
    engine::Ref<AppOpenAdLauncher> self(this);
    engine::sdk::ConsentInformation::Update(engine::sdk::ConsentRequestParameters{},
                                            [self](std::optional<FormError> error) {
                                                // The answer comes through a callback, so the Ref is
                                                // tested before the launcher is used.
                                                if (self)
                                                    self->OnConsentInfoUpdated(error);
                                            });
}

// An error ends the consent step but is no consent: only an answer that allows ad requests (one
// the SDK may hold from an earlier run) starts the app-open ads.
void AppOpenAdLauncher::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    if (error) {
        Debug::LogError(error->message);
        skipConsent = true;
        if (CanRequestAds())
            ShowAOA();
        return;
    }
    engine::Ref<AppOpenAdLauncher> self(this);
    engine::sdk::ConsentForm::LoadAndShowConsentFormIfRequired([self](std::optional<FormError> formError) {
        if (self)
            self->OnConsentFormDone(formError);
    });
}

void AppOpenAdLauncher::OnConsentFormDone(const std::optional<FormError>& error) {
    // A form error is only logged: CanRequestAds, not the form's result, decides whether ads
    // start.
    if (error)
        Debug::LogError(error->message);
    if (CanRequestAds())
        ShowAOA();
    skipConsent = true;
}

bool AppOpenAdLauncher::CanRequestAds() const {
    return engine::sdk::ConsentInformation::CanRequestAds();
}

void AppOpenAdLauncher::ShowAOA() {
    // Removing first keeps a single registration when ShowAOA runs again; a second one would
    // handle each foreground return twice.
    AppStateNotifier::appStateChanged.RemoveListener(this, &AppOpenAdLauncher::OnAppStateChanged);
    AppStateNotifier::appStateChanged.AddListener(this, &AppOpenAdLauncher::OnAppStateChanged);
    engine::sdk::MobileAds::Initialize([](const engine::sdk::InitializationStatus&) {
        AppOpenAdManager::Instance().LoadAOA();
        Debug::Log("AOA open game");
    });
}

void AppOpenAdLauncher::OnAppStateChanged(AppState state) {
    Debug::Log("App State is " + std::string(engine::sdk::ToString(state)));
    // While the splash scene is up, the first show is left to AppOpenAdManager::OnLoaded.
    if (state != AppState::Foreground || Vardo::Core::BaseScene::currentSceneName == SceneName::SplashScene)
        return;
    const auto* ads = MyGame::AdsManager::Instance();
    // Without an AdsManager the ad is still tried; with one, a rewarded or interstitial ad on
    // screen blocks it, so that two full-screen ads do not stack.
    if (ads && (ads->isRewardShowing || ads->isInterShowing))
        return;
    Debug::Log("AOA thoat game");
    AppOpenAdManager::Instance().ShowAdIfAvailable();
}

void AppOpenAdLauncher::OnDestroy() {
    Singleton::OnDestroy();
    // The listener is bound to this object, so it must not stay registered after the object is
    // gone.
    AppStateNotifier::appStateChanged.RemoveListener(this, &AppOpenAdLauncher::OnAppStateChanged);
}
