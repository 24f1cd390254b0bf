#pragma once

#include "engine/sdk/AppStateNotifier.h"
#include "engine/sdk/Consent.h"
#include "framework/Singleton.h"

#include <optional>

// Asks for the player's consent before any ad is requested, then starts the app-open ads when
// that consent allows ad requests.
class AppOpenAdLauncher final : public Singleton<AppOpenAdLauncher> {
public:
    // Consent handling has ended, whatever its outcome; the start-up sequence waits for it.
    bool skipConsent = false;

    void InitConsent();
    // The consent SDK's answer whether ads may be requested.
    bool CanRequestAds() const;
    // Starts the mobile-ads SDK and the app-open ads, and follows foreground returns.
    void ShowAOA();

    void OnDestroy() override;

private:
    void OnConsentInfoUpdated(const std::optional<engine::sdk::FormError>& error);
    void OnConsentFormDone(const std::optional<engine::sdk::FormError>& error);
    void OnAppStateChanged(engine::sdk::AppState state);
};
