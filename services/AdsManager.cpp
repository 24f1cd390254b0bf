/*
 * Runs the ad flows on top of the mediation SDK's events. Init registers the listeners, and a show
 * request stores its callbacks, which a later close, failure or timeout takes out and runs.
 * Rewarded shows carry extra state, because rewards and closes can arrive in either order, repeat
 * or belong to an earlier show: events are matched by auction id, and Update answers a show whose
 * reward or close does not arrive. Opening an ad stops game time and closing it restores it, so
 * the rewarded timeouts run on real time while the interstitial cooldown uses game time.
 */
#include "services/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/Interstitial.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/MediationBanner.h"
#include "engine/sdk/RewardedVideo.h"
#include "engine/sdk/Services.h"
#include "framework/audio/AudioAssistant.h"
#include "framework/popup/PopupManager.h"
#include "profile/ItemID.h"
#include "profile/User.h"
#include "services/AnalyticsRevenueAds.h"
#include "services/FirebaseManager.h"

namespace MyGame {

using engine::Debug;
using engine::sdk::AdError;
using engine::sdk::AdInfo;
using engine::sdk::AdPlacement;
using engine::sdk::Interstitial;
using engine::sdk::Mediation;
using engine::sdk::MediationBanner;
using engine::sdk::RewardedVideo;

namespace {

// Seconds between a failed load and the next try; without the gap, a load that fails at once would
// be requested again immediately.
constexpr float kReloadDelay = 3.f;

float Now() {
    return engine::Time::time;
}

// Unscaled, because an open ad sets the time scale to 0 and a timeout on game time would stand
// still with it.
double RealNow() {
    return engine::Time::unscaledTimeAsDouble;
}

} // namespace

void AdsManager::Awake() {
    Singleton::Awake();
    if (appKey.empty())
        appKey = engine::sdk::Services::settings().Id(kAppKeySetting);
}

void AdsManager::Start() {
    StartCoroutine(WaitForRemote());
}

void AdsManager::Update() {
    if (!rewardPending_)
        return;
    // Closed without a reward so far. A show closed at real time 50.0 is failed on the first frame
    // at 51.0 or later, unless the reward arrives before that and pays.
    if (rewardClosedAt_ >= 0.0) {
        if (RealNow() - rewardClosedAt_ >= kLateRewardSeconds)
            FinishReward(false);
        return;
    }
    if (RealNow() - rewardRequestedAt_ < kLostCloseSeconds)
        return;
    Debug::LogWarning("[Video] No close heard for " + ToString(rewardedLoc) +
                      ": the ad is treated as closed");
    isRewardShowing = false;
    // The reward may have been reported even though the close was not, so it is still paid here.
    if (isRewardSuccess)
        PayReward();
    else
        FinishReward(false);
    // Comes after the callback, so a pausing popup that the callback has opened is taken into
    // account.
    ResumeGame();
}

// The built-in gate holds until the remote fetch has ended, then the remote values (or the
// getters' fallbacks when the fetch failed). Without analytics the fetch never ends.
engine::Routine AdsManager::WaitForRemote() {
    // Checked once per frame, since the analytics manager may not exist yet when this starts.
    while (true) {
        FirebaseManager* analytics = FirebaseManager::Instance();
        if (analytics && analytics->remote().FetchDone)
            break;
        co_await engine::NextFrame{};
    }
    const FirebaseRemote& remote = FirebaseManager::Instance()->remote();
    interCooldown = remote.GetTimeShowInter();
    interFromLevel = remote.GetInterFromLevel();
}

void AdsManager::Init() {
    // Consent and the listeners are in place before Mediation::Init, so the SDK starts with the
    // right consent and an early completion event is not missed. A second call would register the
    // listeners again.
    Mediation::SetConsent(User::Instance().Item(ItemID::IronSource_Consent) == 1);
    Mediation::initializationCompleted.AddListener(this, &AdsManager::OnInitializationCompleted);
    Mediation::impressionDataReady.AddListener(this, &AdsManager::OnImpressionDataReady);
    Debug::Log("Mediation SDK Init");
    Mediation::Init(appKey, {engine::sdk::AdUnit::RewardedVideo, engine::sdk::AdUnit::Interstitial,
                             engine::sdk::AdUnit::Banner});
    Mediation::StartAdQuality(appKey);
    Mediation::SetNetworkStateTracking(true);
    Mediation::SetClientSideCallbacks(true);
    Mediation::SetAdaptersDebug(false);
    engine::SceneManager::sceneLoaded.AddListener(this, &AdsManager::OnSceneLoaded);
}

void AdsManager::OnInitializationCompleted() {
    Debug::Log("Mediation SDK OnInitializationCompleted");
    Mediation::ValidateIntegration();
    // Purchases are looked at once here. Someone who buys later keeps these listeners, so
    // TryToShowInterstitial and ShowBanner repeat the check when they are called.
    if (IsSpamAds()) {
        MediationBanner::loaded.AddListener(this, &AdsManager::BannerOnAdLoaded);
        MediationBanner::loadFailed.AddListener(this, &AdsManager::BannerOnAdLoadFailed);
        LoadBanner(0.f);
        Interstitial::loadFailed.AddListener(this, &AdsManager::InterOnAdLoadFailed);
        Interstitial::showFailed.AddListener(this, &AdsManager::InterOnAdShowFailed);
        Interstitial::opened.AddListener(this, &AdsManager::InterOnAdOpened);
        Interstitial::closed.AddListener(this, &AdsManager::InterOnAdClosed);
        LoadInterstitial(0.f);
    }
    // Registered for paying players too, since rewarded ads are not tied to the purchase check.
    RewardedVideo::loadFailed.AddListener(this, &AdsManager::VideoOnAdLoadFailed);
    RewardedVideo::showFailed.AddListener(this, &AdsManager::VideoOnAdShowFailed);
    RewardedVideo::opened.AddListener(this, &AdsManager::VideoOnAdOpened);
    RewardedVideo::closed.AddListener(this, &AdsManager::VideoOnAdClosed);
    RewardedVideo::rewarded.AddListener(this, &AdsManager::VideoOnAdRewarded);
    RewardedVideo::clicked.AddListener(this, &AdsManager::VideoOnAdClicked);
}

void AdsManager::OnApplicationPause(bool paused) {
    Debug::Log(std::string("OnApplicationPause = ") + (paused ? "True" : "False"));
    Mediation::OnApplicationPause(paused);
}

bool AdsManager::IsSpamAds() {
    User& user = User::Instance();
    return user.Item(ItemID::RemoveAds) <= 0 && user.Item(ItemID::IAP_Count) <= 0;
}

bool AdsManager::SkipAds() {
    FirebaseManager* analytics = FirebaseManager::Instance();
    return analytics && analytics->remote().GetSkipADS();
}

bool AdsManager::TryToShowInterstitial(std::string_view placement, Callback success, Callback fail) {
    adLocation = std::string(placement);
    if (!SkipAds() && IsSpamAds() && User::Instance().Item(ItemID::PlayingLevel) >= interFromLevel) {
        // Past the gate, callbacks left from an earlier interstitial are dropped without being
        // run, even if no ad is shown now.
        isInterShowing = false;
        callbackInterSuccess = nullptr;
        callbackInterFail = nullptr;
        // With the last ad at 100 and a cooldown of 30, the next may show from 130. The time
        // starts at 0, so the first one also waits out the cooldown.
        if (Now() - lastTimeShowAds >= interCooldown && Interstitial::IsReady()) {
            // Stored before Show, so an event raised during that call already finds them.
            callbackInterSuccess = std::move(success);
            callbackInterFail = std::move(fail);
            isInterShowing = true;
            Interstitial::Show(placement);
            if (FirebaseManager* analytics = FirebaseManager::Instance())
                analytics->Interstitial_show(placement);
            return true;
        }
    }
    // Reached by each refusal: skip switch, purchase, level, cooldown or no ad ready. The callback
    // has not been moved from on these paths.
    if (fail)
        fail();
    return false;
}

void AdsManager::ShowVideoReward(AdLocation location, Callback success, Callback fail) {
    // With ads skipped the reward is granted at once, and the pending state is left untouched.
    if (SkipAds() || User::Instance().Item(ItemID::cheatAds) > 0) {
        if (success)
            success();
        return;
    }
    if (rewardPending_) {
        Debug::Log("[Video] " + ToString(location) + " refused: an ad is still showing");
        if (fail)
            fail();
        return;
    }
    isRewardSuccess = false;
    isRewardShowing = false;
    OnRewardSuccess = std::move(success);
    OnRewardFail = std::move(fail);
    rewardedLoc = location;
    // The whole pending state is set before the SDK is asked, because its events are judged
    // against these fields.
    rewardPending_ = true;
    rewardOpened_ = false;
    rewardAuction_.clear();
    rewardRequestedAt_ = RealNow();
    // Negative means not closed yet; Update and the reward handler test for >= 0.
    rewardClosedAt_ = -1.0;
    // With no ad available the call is answered at once. rewardOpened_ is still false, so
    // LastRewardWasShown tells this apart from an ad the player closed early.
    if (!RewardedVideo::IsAvailable()) {
        FinishReward(false);
        return;
    }
    isRewardShowing = true;
    const std::string placement = ToString(location);
    RewardedVideo::Show(placement);
    if (FirebaseManager* analytics = FirebaseManager::Instance())
        analytics->rewarded_video_show(placement);
}

void AdsManager::FinishReward(bool success) {
    // State is released before the callback runs, so the callback may itself request another
    // rewarded ad without being refused as pending.
    rewardPending_ = false;
    lastRewardOpened_ = rewardOpened_;
    // Remembered so that late events of this show are not taken for the next one.
    answeredAuction_ = rewardAuction_;
    Callback call = success ? std::move(OnRewardSuccess) : std::move(OnRewardFail);
    // A moved-from std::function has an unspecified state, so both are emptied explicitly.
    OnRewardSuccess = nullptr;
    OnRewardFail = nullptr;
    if (call)
        call();
}

void AdsManager::PayReward() {
    isRewardSuccess = false;
    FinishReward(true);
    AudioAssistant::PlaySound("Rewarded");
    rewardedLoc = AdLocation::None;
}

// Not a pure test: the first acceptable event binds its auction id to the pending show. If "a1"
// was answered last, a late "a1" event is rejected, "a2" is bound, and from then on only "a2"
// matches. An empty id binds nothing, so the next event is judged afresh.
bool AdsManager::IsPendingShow(const AdInfo& info) {
    if (!rewardPending_)
        return false;
    if (!rewardAuction_.empty())
        return info.auctionId == rewardAuction_;
    if (!info.auctionId.empty() && info.auctionId == answeredAuction_)
        return false;
    rewardAuction_ = info.auctionId;
    return true;
}

void AdsManager::ShowBanner() {
    if (IsSpamAds())
        MediationBanner::Display();
}

void AdsManager::HideBanner() {
    MediationBanner::Hide();
}

bool AdsManager::IsLoadInter() const {
    return Interstitial::IsReady();
}

void AdsManager::LoadInterstitial(float delay) {
    StartCoroutine(LoadInterstitialRoutine(delay));
}

void AdsManager::LoadBanner(float delay) {
    StartCoroutine(LoadBannerRoutine(delay));
}

engine::Routine AdsManager::LoadInterstitialRoutine(float delay) {
    // With no delay the wait is skipped and the load is requested directly.
    if (delay > 0.f)
        co_await engine::WaitForSeconds(delay);
    Interstitial::Load();
}

engine::Routine AdsManager::LoadBannerRoutine(float delay) {
    if (delay > 0.f)
        co_await engine::WaitForSeconds(delay);
    MediationBanner::Load(engine::sdk::BannerSize::Standard, true, engine::sdk::BannerPosition::Bottom);
}

void AdsManager::PauseGame() {
    if (isPause)
        return;
    isPause = true;
    engine::Time::timeScale = 0.f;
}

// A pausing popup that was open behind the ad keeps the game paused.
void AdsManager::ResumeGame() {
    // Does nothing unless PauseGame stopped the time, so a pause set elsewhere is not lifted.
    if (!isPause)
        return;
    isPause = false;
    bool popupPauses = false;
    if (const PopupManager* popups = PopupManager::Instance()) {
        for (const Vardo::Core::Popup* popup : popups->GetOpeningPopups())
            popupPauses = popupPauses || popup->isPause;
    }
    engine::Time::timeScale = popupPauses ? 0.f : 1.f;
}

// Callbacks capture objects of the scene that asked for the ad; none of them may run after it.
void AdsManager::OnSceneLoaded(engine::Scene&) {
    // rewardPending_ stays set, so the close of an ad still on screen is matched and the game
    // resumes; FinishReward then finds no callback. New rewarded requests are refused until that
    // happens.
    OnRewardSuccess = nullptr;
    OnRewardFail = nullptr;
    rewardedLoc = AdLocation::None;
    callbackInterSuccess = nullptr;
    callbackInterFail = nullptr;
}

void AdsManager::OnImpressionDataReady(const engine::sdk::ImpressionData& impression) {
    Debug::Log(impression.ToString());
    Debug::Log(impression.allData);
    // Impressions without a network name are logged but not reported as revenue.
    if (!impression.adNetwork.empty())
        AnalyticsRevenueAds::SendRevToAdjust(impression);
}

void AdsManager::ImpressionSuccessEvent(const engine::sdk::ImpressionData& impression) {
    FirebaseManager* analytics = FirebaseManager::Instance();
    if (!analytics)
        return;
    analytics->LogEvent("ad_impression", {{"ad_platform", "mediation"},
                                          {"ad_source", impression.adNetwork},
                                          {"ad_unit_name", impression.adUnit},
                                          {"currency", "USD"},
                                          {"value", impression.revenue},
                                          {"placement", impression.placement},
                                          {"country_code", impression.country},
                                          {"ad_format", impression.instanceName}});
}

void AdsManager::InterOnAdOpened(const AdInfo& info) {
    Debug::Log("[Inter] OnAdOpenedEvent " + info.ToString());
    PauseGame();
    isInterShowing = true;
    lastTimeShowAds = Now();
}

void AdsManager::InterOnAdClosed(const AdInfo& info) {
    Debug::Log("[Inter] OnAdClosedEvent " + info.ToString());
    // The next ad is requested right away, so it can be ready by the time the cooldown ends.
    LoadInterstitial(0.f);
    // Moved out and cleared before the call, so a repeated close event finds nothing to run.
    Callback success = std::move(callbackInterSuccess);
    callbackInterSuccess = nullptr;
    callbackInterFail = nullptr;
    if (success)
        success();
    // Set again after opening, so the cooldown counts from the close and not from the start of the
    // ad.
    lastTimeShowAds = Now();
    isInterShowing = false;
    ResumeGame();
}

void AdsManager::InterOnAdLoadFailed(const AdError& error) {
    Debug::LogError("[Inter] OnAdLoadFailedEvent " + error.ToString());
    LoadInterstitial(kReloadDelay);
    // Filled only while a show awaits its answer; a background load that fails outside a show
    // finds nothing to call.
    Callback fail = std::move(callbackInterFail);
    callbackInterSuccess = nullptr;
    callbackInterFail = nullptr;
    if (fail)
        fail();
}

void AdsManager::InterOnAdShowFailed(const AdError& error, const AdInfo& info) {
    Debug::LogError("[Inter] OnAdShowFailedEvent " + error.ToString() + " And AdInfo " + info.ToString());
    // No delay here, unlike after a failed load, since it was the show that failed.
    LoadInterstitial(0.f);
    Callback fail = std::move(callbackInterFail);
    callbackInterSuccess = nullptr;
    callbackInterFail = nullptr;
    if (fail)
        fail();
    isInterShowing = false;
    // A failed show restarts the cooldown as well.
    lastTimeShowAds = Now();
}

void AdsManager::VideoOnAdOpened(const AdInfo& info) {
    Debug::Log("[Video] OnAdOpenedEvent " + info.ToString());
    lastTimeShowAds = Now();
    isRewardShowing = true;
    // Usually the first event of a show, so this call also binds its auction id. Pausing does not
    // depend on the match.
    if (IsPendingShow(info))
        rewardOpened_ = true;
    PauseGame();
}

// A reward counts only for the show that earned it; one arriving just after its close still pays.
void AdsManager::VideoOnAdRewarded(const AdPlacement& placement, const AdInfo& info) {
    Debug::Log("[Video] OnAdRewardedEvent With Placement" + placement.ToString() + "And AdInfo " +
               info.ToString());
    if (!IsPendingShow(info))
        return;
    // Before the close only the grant is noted, and VideoOnAdClosed pays it. If the close came
    // first, within the late-reward window, it is paid right here.
    isRewardSuccess = true;
    if (rewardClosedAt_ >= 0.0)
        PayReward();
}

void AdsManager::VideoOnAdClicked(const AdPlacement& placement, const AdInfo& info) {
    Debug::Log("[Video] ReardedVideoOnAdClickedEvent With Placement" + placement.ToString() + "And AdInfo " +
               info.ToString());
    lastTimeShowAds = Now();
}

// A reward is paid once: the grant is used up, and a repeated or stale close finds no show of its own.
// A close without the reward waits a moment for a reward reported after it.
void AdsManager::VideoOnAdClosed(const AdInfo& info) {
    Debug::Log("[Video] OnAdClosedEvent " + info.ToString());
    lastTimeShowAds = Now();
    // The second test ignores a repeated close, which would otherwise restart the wait for a late
    // reward.
    if (!IsPendingShow(info) || rewardClosedAt_ >= 0.0)
        return;
    isRewardShowing = false;
    // A close proves the ad was on screen, even if its open event was not heard.
    rewardOpened_ = true;
    if (isRewardSuccess)
        PayReward();
    else
        rewardClosedAt_ = RealNow();
    // The game resumes now and does not sit out the late-reward wait, which Update finishes in the
    // background.
    ResumeGame();
}

void AdsManager::VideoOnAdShowFailed(const AdError& error, const AdInfo& info) {
    Debug::LogError("[Video] OnAdShowFailedEvent " + error.ToString());
    // A failure belonging to an earlier show must not fail the current request.
    if (!IsPendingShow(info))
        return;
    isRewardShowing = false;
    FinishReward(false);
    ResumeGame();
}

void AdsManager::VideoOnAdLoadFailed(const AdError& error) {
    // Only logged: a request made without a loaded ad is answered by ShowVideoReward itself.
    Debug::LogError("[Video] OnAdLoadFailedEvent " + error.ToString());
}

void AdsManager::BannerOnAdLoaded(const AdInfo& info) {
    Debug::Log("[Banner] BannerOnAdLoadedEvent " + info.ToString());
    // Goes through ShowBanner so that a purchase made while the banner was loading keeps it
    // hidden.
    ShowBanner();
}

void AdsManager::BannerOnAdLoadFailed(const AdError& error) {
    Debug::Log("[Banner] BannerOnAdLoadFailedEvent " + error.ToString());
    LoadBanner(kReloadDelay);
}

} // namespace MyGame
