/*
 * Simulates a banner that loads after the scripted latency and is then shown or hidden by a flag.
 * Load queues a callback that asks NextLoad for the result and raises either loaded, followed by
 * an impression report, or loadFailed. Whether the banner is on screen is derived from two
 * independent flags, so Hide may come before the load and still holds afterwards.
 */
#include "engine/sdk/MediationBanner.h"

#include "engine/core/Debug.h"
#include "engine/sdk/Mediation.h"
#include "engine/sdk/ScriptedLoad.h"
#include "engine/sdk/Services.h"

namespace engine::sdk {
namespace {

constexpr std::string_view kUnit = "banner";

struct BannerState {
    bool loading = false;
    bool loaded = false;
    bool hidden = false;
    int failures = 0;
    BannerPosition position = BannerPosition::Bottom;
};

BannerState& State() {
    static BannerState state;
    return state;
}

void PostLoadFailed(int code) {
    AdError error = AdError::Make(code);
    Services::Post(Due::Now(), "banner: load failed " + error.message,
                   [error] { MediationBanner::loadFailed.Invoke(error); });
}

} // namespace

void MediationBanner::Load(BannerSize, bool, BannerPosition position) {
    auto& s = State();
    if (!Mediation::unitInitialized(AdUnit::Banner)) {
        PostLoadFailed(AdError::kNotInitialized);
        return;
    }
    // Only a running load blocks another; a banner already loaded can be loaded again. A call
    // dropped here leaves the position unchanged as well.
    if (s.loading)
        return;
    s.loading = true;
    s.position = position;
    Services::Post(Due::After(Services::settings().banner.latency), "", [] {
        auto& s = State();
        // A failed reload leaves loaded as it was, so an earlier banner stays on screen.
        s.loading = false;
        switch (NextLoad(Services::settings().banner, s.failures)) {
        case LoadResult::Failed:
            PostLoadFailed(AdError::kLoadFailed);
            break;
        case LoadResult::NoFill:
            PostLoadFailed(AdError::kNoFill);
            break;
        case LoadResult::Filled: {
            Services::settings().banner.Take();
            // Set before the event, so handlers already see isLoaded as true.
            s.loaded = true;
            AdInfo info = Mediation::MakeAdInfo(kUnit, Services::settings().banner.revenue, "");
            Debug::Log("[sdk] banner: loaded");
            loaded.Invoke(info);
            Mediation::ReportImpression(info);
            break;
        }
        }
    });
}

void MediationBanner::Display() {
    State().hidden = false;
}

void MediationBanner::Hide() {
    State().hidden = true;
}

bool MediationBanner::isLoaded() {
    return State().loaded;
}

bool MediationBanner::isDisplayed() {
    return State().loaded && !State().hidden;
}

BannerPosition MediationBanner::position() {
    return State().position;
}

} // namespace engine::sdk
