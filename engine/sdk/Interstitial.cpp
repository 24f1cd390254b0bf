/*
 * Plays out an interstitial's life from scripted settings: a load answers after the format's
 * latency, and a show uses up the loaded ad and opens it after the same latency. Both check their
 * conditions when called, then continue in a callback queued through Services::Post. The loading
 * and loaded flags link the steps, and FullScreenAd decides whether the ad really gets the screen.
 * Failed loads are reported but not retried here, so the caller has to load again.
 */
#include "engine/sdk/Interstitial.h"

#include "engine/core/Debug.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/ScriptedLoad.h"
#include "engine/sdk/Services.h"

#include <string>

namespace engine::sdk {
namespace {

constexpr std::string_view kUnit = "interstitial";

struct InterstitialState {
    bool loading = false;
    bool loaded = false;
    int failures = 0;
};

InterstitialState& State() {
    static InterstitialState state;
    return state;
}

AdFormatSettings& Format() {
    return Services::settings().interstitial;
}

void PostLoadFailed(int code) {
    AdError error = AdError::Make(code);
    Services::Post(Due::Now(), "interstitial: load failed " + error.message,
                   [error] { Interstitial::loadFailed.Invoke(error); });
}

void PostShowFailed(int code, const AdInfo& info) {
    AdError error = AdError::Make(code);
    Services::Post(Due::Now(), "interstitial: show failed " + error.message + " " + info.placement,
                   [error, info] { Interstitial::showFailed.Invoke(error, info); });
}

void PostClosed(const AdInfo& info) {
    Services::Post(Due::Now(), "interstitial: closed " + info.placement,
                   [info] { Interstitial::closed.Invoke(info); });
}

void Open(const ShowOutcome& outcome, const AdInfo& info) {
    bool began =
        FullScreenAd::Begin("interstitial", info.placement, Format().watchSeconds, [outcome, info](bool) {
            // Queued rather than raised inside FullScreenAd::Close. The watched flag is ignored,
            // since an interstitial gives no reward.
            PostClosed(info);
            if (outcome.duplicateClosed)
                PostClosed(info);
        });
    // Another ad can take the screen between Show and this callback. The loaded ad was already
    // used up by Show, so a new Load is needed after this failure too.
    if (!began) {
        PostShowFailed(AdError::kAnotherAdShowing, info);
        return;
    }
    Debug::Log("[sdk] interstitial: opened " + info.placement);
    Interstitial::opened.Invoke(info);
    Mediation::ReportImpression(info);
}

} // namespace

void Interstitial::Load() {
    auto& s = State();
    if (!Mediation::unitInitialized(AdUnit::Interstitial)) {
        PostLoadFailed(AdError::kNotInitialized);
        return;
    }
    // One load at a time and one ad in stock; a repeated call is dropped without an event.
    if (s.loading || s.loaded)
        return;
    s.loading = true;
    Services::Post(Due::After(Format().latency), "", [] {
        auto& s = State();
        // Cleared before the result is handled, so that after a failure the next Load is accepted.
        s.loading = false;
        switch (NextLoad(Format(), s.failures)) {
        case LoadResult::Failed:
            PostLoadFailed(AdError::kLoadFailed);
            break;
        case LoadResult::NoFill:
            PostLoadFailed(AdError::kNoFill);
            break;
        case LoadResult::Filled:
            s.loaded = true;
            Debug::Log("[sdk] interstitial: loaded");
            break;
        }
    });
}

bool Interstitial::IsReady() {
    return State().loaded;
}

void Interstitial::Show(std::string_view placement) {
    auto& s = State();
    AdInfo info = Mediation::MakeAdInfo(kUnit, Format().revenue, placement);
    // Checked before loaded is touched, so a show refused because of another ad keeps the loaded
    // one for later.
    if (FullScreenAd::showing()) {
        PostShowFailed(AdError::kAnotherAdShowing, info);
        return;
    }
    if (!s.loaded) {
        PostShowFailed(AdError::kNotReady, info);
        return;
    }
    // Cleared now rather than in Open, so a second Show during the latency gets kNotReady instead
    // of opening the same ad twice. A scripted show failure uses up the ad as well.
    s.loaded = false;
    ShowOutcome outcome = Format().Take();
    if (outcome.showFails) {
        PostShowFailed(AdError::kShowFailed, info);
        return;
    }
    Services::Post(Due::After(Format().latency), "", [outcome, info] { Open(outcome, info); });
}

} // namespace engine::sdk
