/*
 * Simulates rewarded ads that keep themselves in stock: once started, a load follows each failed
 * load, finished ad and show that fails after using the ad up. Show takes the loaded ad and its
 * scripted outcome, and Open puts it on screen after the latency. When FullScreenAd closes it, End
 * queues the reward and closed events in the scripted order. The loading and loaded flags keep all
 * these paths from loading twice.
 */
#include "engine/sdk/RewardedVideo.h"

#include "engine/core/Debug.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/Services.h"

#include <string>

namespace engine::sdk {
namespace {

constexpr std::string_view kUnit = "rewarded_video";

struct RewardedState {
    bool loading = false;
    bool loaded = false;
    int failures = 0;
};

RewardedState& State() {
    static RewardedState state;
    return state;
}

AdFormatSettings& Format() {
    return Services::settings().rewarded;
}

// Declared early because FailLoad queues Load and Load calls FailLoad.
void Load();

// Pass retry as false when the caller starts the next load itself, as IsAvailable does.
void FailLoad(int code, bool retry) {
    AdError error = AdError::Make(code);
    Services::Post(Due::Now(), "rewarded: load failed " + error.message,
                   [error] { RewardedVideo::loadFailed.Invoke(error); });
    if (retry)
        Services::Post(Due::AfterSeconds(Format().retrySeconds), "", Load);
}

void Load() {
    auto& s = State();
    // Makes extra calls harmless: a retry timer that fires after another path has already loaded
    // an ad ends here.
    if (s.loading || s.loaded || !Mediation::unitInitialized(AdUnit::RewardedVideo))
        return;
    s.loading = true;
    Services::Post(Due::After(Format().latency), "", [] {
        auto& s = State();
        s.loading = false;
        // With loadFailuresBeforeFill at 2, the first two loads fail and the third goes on to the
        // fill check. The count is not reset, so these failures come once per run.
        if (s.failures < Format().loadFailuresBeforeFill) {
            ++s.failures;
            FailLoad(AdError::kLoadFailed, true);
        } else if (!Format().outcome.fill) {
            FailLoad(AdError::kNoFill, true);
        } else {
            s.loaded = true;
        }
    });
}

void PostShowFailed(int code, const AdInfo& info) {
    AdError error = AdError::Make(code);
    Services::Post(Due::Now(), "rewarded: show failed " + error.message + " " + info.placement,
                   [error, info] { RewardedVideo::showFailed.Invoke(error, info); });
}

// The plain function pointer takes only lambdas without captures; the reward event needs its
// placement too and is therefore posted directly.
void Post(const std::string& what, const AdInfo& info, void (*raise)(const AdInfo&), Due due = Due::Now()) {
    Services::Post(due, "rewarded: " + what + " " + info.placement, [info, raise] { raise(info); });
}

void End(const ShowOutcome& outcome, const AdInfo& info, bool watched) {
    AdPlacement placement{info.placement};
    auto raiseRewarded = [placement, info] {
        RewardedVideo::rewarded.Invoke(placement, info);
    };
    auto raiseClosed = [](const AdInfo& i) {
        RewardedVideo::closed.Invoke(i);
    };
    // An ad closed before its countdown ended never pays out, whatever order is scripted.
    RewardOrder order = watched ? outcome.order : RewardOrder::ClosedOnly;
    if (order == RewardOrder::RewardedThenClosed || order == RewardOrder::RewardedOnly)
        Services::Post(Due::Now(), "rewarded: rewarded " + info.placement, raiseRewarded);
    // RewardedOnly leaves out the closed event, and with it the delay and the duplicate.
    if (order != RewardOrder::RewardedOnly) {
        const Due closeDue =
            outcome.closeDelaySeconds > 0.0 ? Due::AfterSeconds(outcome.closeDelaySeconds) : Due::Now();
        Post("closed", info, raiseClosed, closeDue);
        // Shares the due time of closed and is posted after it. With a delay of 0.5 s both are due
        // at 0.5 s, whereas in RewardedThenClosed the reward is due at once and only closed waits.
        if (order == RewardOrder::ClosedThenRewarded)
            Services::Post(closeDue, "rewarded: rewarded " + info.placement, raiseRewarded);
        if (outcome.duplicateClosed)
            Post("closed", info, raiseClosed, closeDue);
    }
    // The next load starts now, without waiting for a delayed closed event.
    Load();
}

void Open(const ShowOutcome& outcome, const AdInfo& info) {
    bool began = FullScreenAd::Begin("rewarded", info.placement, Format().watchSeconds,
                                     [outcome, info](bool watched) { End(outcome, info, watched); });
    if (!began) {
        PostShowFailed(AdError::kAnotherAdShowing, info);
        // Show has already used up the ad, so a new one is fetched although this one was never
        // seen.
        Load();
        return;
    }
    Debug::Log("[sdk] rewarded: opened " + info.placement);
    RewardedVideo::opened.Invoke(info);
    Mediation::ReportImpression(info);
    if (outcome.clicked) {
        AdPlacement placement{info.placement};
        Services::Post(Due::Now(), "rewarded: clicked " + info.placement,
                       [placement, info] { RewardedVideo::clicked.Invoke(placement, info); });
    }
}

} // namespace

void RewardedVideo::StartLoading() {
    Load();
}

bool RewardedVideo::IsAvailable() {
    auto& s = State();
    auto& format = Format();
    // Asking has a side effect: a scripted no-fill at the front is used up by the question. With
    // two of them queued, the first two calls return false and the third reports the real stock.
    if (!format.shows.empty() && !format.shows.front().fill) {
        format.shows.pop_front();
        s.loaded = false;
        if (Mediation::unitInitialized(AdUnit::RewardedVideo)) {
            FailLoad(AdError::kNoFill, false);
            Load();
        }
        return false;
    }
    return s.loaded;
}

void RewardedVideo::Show(std::string_view placement) {
    auto& s = State();
    AdInfo info = Mediation::MakeAdInfo(kUnit, Format().revenue, placement);
    // Tested before the ad and its scripted outcome are taken, so a refused show costs neither.
    if (FullScreenAd::showing()) {
        PostShowFailed(AdError::kAnotherAdShowing, info);
        return;
    }
    if (!s.loaded) {
        PostShowFailed(AdError::kNotReady, info);
        return;
    }
    s.loaded = false;
    ShowOutcome outcome = Format().Take();
    // A no-fill can still turn up here when the caller shows without asking IsAvailable first; it
    // is reported as kNoFill rather than kShowFailed.
    if (!outcome.fill || outcome.showFails) {
        PostShowFailed(outcome.fill ? AdError::kShowFailed : AdError::kNoFill, info);
        Load();
        return;
    }
    Services::Post(Due::After(Format().latency), "", [outcome, info] { Open(outcome, info); });
}

} // namespace engine::sdk
