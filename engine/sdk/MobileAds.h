#pragma once

#include "engine/sdk/AdTypes.h"

#include <functional>
#include <map>
#include <string>

namespace engine::sdk {

// What the game asks an ad for: extras the network reads ("collapsible" = "bottom", ...).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct InitializationStatus {
    bool ready = true;
};

// The mobile-ads SDK's start-up. Its formats are AppOpenAd and BannerView; AppStateNotifier is
// its foreground/background notifier.
class MobileAds final {
public:
    // The callback follows after the settings' latency, from the per-frame step.
    static void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
    static bool initialized();
};

} // namespace engine::sdk
