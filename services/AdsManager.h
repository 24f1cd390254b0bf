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
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Starts the SDK with the player's consent. Once per run, after the consent step.
    void Init();

    // True when an interstitial was shown; otherwise the fail callback has run.
    bool TryToShowInterstitial(std::string_view placement, Callback success = {}, Callback fail = {});
    // Exactly one callback runs per call, unless the scene changes while the ad is on screen.
    // While an earlier call waits for its ad, a new one fails at once and the earlier one is kept.
    void ShowVideoReward(AdLocation location, Callback success, Callback fail);
    // A rewarded call is waiting for its answer.
    bool IsRewardPending() const { return rewardPending_; }
    // The last answered rewarded call had its ad on screen (so a failure was the player's choice).
    bool LastRewardWasShown() const { return lastRewardOpened_; }

    // A rewarded ad that has neither closed nor failed this long (real time) after it was asked
    // for is treated as closed, so an SDK that never reports the close cannot hold the game paused.
    static constexpr double kLostCloseSeconds = 120.0;
    // A reward reported this soon (real time) after its ad closed still pays.
    static constexpr double kLateRewardSeconds = 1.0;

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
    void PayReward();
    // The callback is about the pending show: its auction, or the first one heard after the request
    // that is not the last answered show's.
    bool IsPendingShow(const engine::sdk::AdInfo& info);

    // A rewarded call that has not been answered yet.
    bool rewardPending_ = false;
    bool rewardOpened_ = false;
    bool lastRewardOpened_ = false;
    std::string rewardAuction_;
    std::string answeredAuction_;
    double rewardRequestedAt_ = 0.0;
    // Real time of the pending show's close, negative until it closed.
    double rewardClosedAt_ = -1.0;
};

} // namespace MyGame
