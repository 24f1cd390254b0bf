#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/sdk/AdTypes.h"
#include "framework/Singleton.h"
#include "services/AdLocation.h"

#include <functional>
#include <string>
#include <string_view>

namespace MyGame {

// Rewarded ads by placement, interstitials under a cooldown and a level gate, and the bottom
// banner, over the ads-mediation SDK. The game is paused while an ad is on screen. Players who
// bought anything see neither banner nor interstitial.
class AdsManager final : public Singleton<AdsManager> {
public:
    using Callback = std::function<void()>;

    // The services settings' id of the mediation app key.
    static constexpr const char* kAppKeySetting = "mediationAppKey";

    // The mediation app key; taken from the services settings when the scene sets none.
    std::string appKey;
    // Not used on this platform.
    std::string appKeyIOS;
    // Least game time between an ad and the next interstitial, in seconds.
    float interCooldown = 30.f;
    // Least reached campaign level for interstitials.
    int interFromLevel = 3;

    bool isInterShowing = false;
    bool isRewardShowing = false;
    // Game time (scaled) of the last ad event.
    float lastTimeShowAds = 0.f;

    std::string adLocation;
    Callback callbackInterSuccess;
    Callback callbackInterFail;

    Callback OnRewardSuccess;
    Callback OnRewardFail;
    AdLocation rewardedLoc = AdLocation::None;
    bool isRewardSuccess = false;

    // This manager set the time scale to 0 for an ad.
    bool isPause = false;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Starts the SDK with the player's consent. Once per run, after the consent step.
    void Init();

    // True when an interstitial was shown; otherwise the fail callback has run.
    bool TryToShowInterstitial(std::string_view placement, Callback success = {}, Callback fail = {});
    // Exactly one callback runs per call, unless the scene changes while the ad is on screen.
    void ShowVideoReward(AdLocation location, Callback success, Callback fail);

    // The player has bought nothing.
    static bool IsSpamAds();

    void ShowBanner();
    void HideBanner();
    bool IsLoadInter() const;
    void LoadInterstitial(float delay);
    void LoadBanner(float delay);
    void PauseGame();
    void ResumeGame();
    void LoadRewardedAd() {}
    void RequestAuthorizationTracking() {}
    // The analytics event of one impression.
    void ImpressionSuccessEvent(const engine::sdk::ImpressionData& impression);

private:
    engine::Routine WaitForRemote();
    engine::Routine LoadInterstitialRoutine(float delay);
    engine::Routine LoadBannerRoutine(float delay);

    void OnInitializationCompleted();
    void OnImpressionDataReady(const engine::sdk::ImpressionData& impression);
    void OnSceneLoaded(engine::Scene& scene);

    void InterOnAdOpened(const engine::sdk::AdInfo& info);
    void InterOnAdClosed(const engine::sdk::AdInfo& info);
    void InterOnAdLoadFailed(const engine::sdk::AdError& error);
    void InterOnAdShowFailed(const engine::sdk::AdError& error, const engine::sdk::AdInfo& info);

    void VideoOnAdOpened(const engine::sdk::AdInfo& info);
    void VideoOnAdRewarded(const engine::sdk::AdPlacement& placement, const engine::sdk::AdInfo& info);
    void VideoOnAdClicked(const engine::sdk::AdPlacement& placement, const engine::sdk::AdInfo& info);
    void VideoOnAdClosed(const engine::sdk::AdInfo& info);
    void VideoOnAdShowFailed(const engine::sdk::AdError& error, const engine::sdk::AdInfo& info);
    void VideoOnAdLoadFailed(const engine::sdk::AdError& error);

    void BannerOnAdLoaded(const engine::sdk::AdInfo& info);
    void BannerOnAdLoadFailed(const engine::sdk::AdError& error);

    // The remote switch that would skip every ad.
    static bool SkipAds();
    // Hands the stored reward callbacks to exactly one call, so a repeated SDK event pays nothing.
    void FinishReward(bool success);
};

} // namespace MyGame
