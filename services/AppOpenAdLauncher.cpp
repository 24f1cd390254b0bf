#include "services/AppOpenAdLauncher.h"

void AppOpenAdLauncher::InitConsent() {
    // No consent service is wired in yet: handling ends at once, as it does when the request fails.
    skipConsent = true;
}

bool AppOpenAdLauncher::CanRequestAds() const {
    return false;
}
