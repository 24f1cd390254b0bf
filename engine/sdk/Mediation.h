#pragma once

#include "engine/core/Event.h"
#include "engine/sdk/AdTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

enum class AdUnit { RewardedVideo, Interstitial, Banner };

// The ads-mediation SDK: start-up, switches and impression reports. Its ad formats are
// RewardedVideo, Interstitial and MediationBanner.
class Mediation final {
public:
    static void SetConsent(bool consent);
    static bool consent();

    // Starts the SDK for these units; initializationCompleted follows after the settings' latency.
    // An empty app key is refused (logged), as the real service refuses it.
    static void Init(std::string_view appKey, const std::vector<AdUnit>& units);
    static bool initialized();
    static bool unitInitialized(AdUnit unit);
    static const std::string& appKey();

    static void StartAdQuality(std::string_view appKey);
    static void SetNetworkStateTracking(bool track);
    static void SetClientSideCallbacks(bool enabled);
    static void SetAdaptersDebug(bool enabled);
    // Logs what the integration is set up with.
    static void ValidateIntegration();
    // The application's pause notification, forwarded by the game.
    static void OnApplicationPause(bool paused);
    static bool paused();

    static inline Event<> initializationCompleted;
    static inline Event<const ImpressionData&> impressionDataReady;

    // The AdInfo of an ad of this unit ("rewarded_video", "interstitial", "banner") from the
    // settings' network.
    static AdInfo MakeAdInfo(std::string_view adUnit, double revenue, std::string_view placement);
    // Queues the impression report of an ad that has just opened or loaded.
    static void ReportImpression(const AdInfo& info);
};

} // namespace engine::sdk
