#pragma once

#include "framework/Singleton.h"

// Asks for the player's consent before any ad is requested.
class AppOpenAdLauncher final : public Singleton<AppOpenAdLauncher> {
public:
    // Consent handling has ended, whatever its outcome.
    bool skipConsent = false;

    void InitConsent();
    // The consent SDK's answer whether ads may be requested.
    bool CanRequestAds() const;
};
