/*
 * Keeps the start-up state and switches of the mediation layer and builds the ad descriptions and
 * impression reports that the ad formats use. Init records the key and units, and a queued
 * callback later marks the layer initialized, raises the event and starts rewarded loading. Until
 * then unitInitialized is false for every unit, which makes the formats refuse to load. The
 * switches are only stored, and ValidateIntegration prints them.
 */
#include "engine/sdk/Mediation.h"

#include "engine/core/Debug.h"
#include "engine/sdk/RewardedVideo.h"
#include "engine/sdk/Services.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine::sdk {
namespace {

struct MediationState {
    bool consent = false;
    bool initStarted = false;
    bool initialized = false;
    bool paused = false;
    bool adQuality = false;
    bool networkStateTracking = false;
    bool clientSideCallbacks = false;
    bool adaptersDebug = true;
    std::string appKey;
    std::vector<AdUnit> units;
};

MediationState& State() {
    static MediationState state;
    return state;
}

// These names are used for the integration log only; the ad formats pass their own lower-case unit
// names to MakeAdInfo.
std::string_view UnitName(AdUnit unit) {
    switch (unit) {
    case AdUnit::RewardedVideo:
        return "REWARDED_VIDEO";
    case AdUnit::Interstitial:
        return "INTERSTITIAL";
    case AdUnit::Banner:
        return "BANNER";
    }
    return "UNKNOWN";
}

std::string OnOff(bool on) {
    return on ? "on" : "off";
}

} // namespace

void Mediation::SetConsent(bool consent) {
    State().consent = consent;
    Debug::Log(std::string("[sdk] mediation: consent ") + (consent ? "given" : "not given"));
}

bool Mediation::consent() {
    return State().consent;
}

void Mediation::Init(std::string_view appKey, const std::vector<AdUnit>& units) {
    auto& s = State();
    // Tested before initStarted is set, so a call refused for an empty key does not block a later
    // one with a proper key.
    if (appKey.empty()) {
        Debug::LogError("[sdk] mediation: init refused, the app key is empty");
        return;
    }
    if (s.initStarted) {
        Debug::LogWarning("[sdk] mediation: init called again; ignored");
        return;
    }
    // Set at once, while initialized waits for the latency. A second Init in between is therefore
    // ignored and cannot queue a second completion or replace the units.
    s.initStarted = true;
    s.appKey = std::string(appKey);
    s.units = units;
    Services::Post(Due::After(Services::settings().latency), "mediation: initialization completed", [] {
        // Set before the event, so a handler can already call Load on a format and pass its
        // unitInitialized check. Rewarded loading starts after the handlers have run.
        State().initialized = true;
        initializationCompleted.Invoke();
        if (unitInitialized(AdUnit::RewardedVideo))
            RewardedVideo::StartLoading();
    });
}

bool Mediation::initialized() {
    return State().initialized;
}

bool Mediation::unitInitialized(AdUnit unit) {
    const auto& s = State();
    // Both parts are needed: the units are stored as soon as Init is called, but count only once
    // start-up has completed. A unit left out of Init stays uninitialized for good, as later calls
    // are ignored.
    return s.initialized && std::find(s.units.begin(), s.units.end(), unit) != s.units.end();
}

const std::string& Mediation::appKey() {
    return State().appKey;
}

void Mediation::StartAdQuality(std::string_view appKey) {
    // An empty key also switches ad quality off if an earlier call had switched it on.
    State().adQuality = !appKey.empty();
    if (appKey.empty())
        Debug::LogError("[sdk] mediation: ad quality needs an app key");
}

void Mediation::SetNetworkStateTracking(bool track) {
    State().networkStateTracking = track;
}

void Mediation::SetClientSideCallbacks(bool enabled) {
    State().clientSideCallbacks = enabled;
}

void Mediation::SetAdaptersDebug(bool enabled) {
    State().adaptersDebug = enabled;
}

void Mediation::ValidateIntegration() {
    const auto& s = State();
    std::string units;
    // The separator goes in front of every name but the first, so two units give "REWARDED_VIDEO,
    // BANNER". The key itself is never logged, only whether it is set.
    for (AdUnit u : s.units)
        units += (units.empty() ? "" : ", ") + std::string(UnitName(u));
    Debug::Log("[sdk] mediation: integration: app key " + std::string(s.appKey.empty() ? "missing" : "set") +
               "; units " + (units.empty() ? "none" : units) + "; consent " + OnOff(s.consent) +
               "; ad quality " + OnOff(s.adQuality) + "; network state tracking " +
               OnOff(s.networkStateTracking) + "; client-side callbacks " + OnOff(s.clientSideCallbacks) +
               "; adapters debug " + OnOff(s.adaptersDebug));
}

void Mediation::OnApplicationPause(bool paused) {
    State().paused = paused;
    Debug::Log(std::string("[sdk] mediation: application ") + (paused ? "paused" : "resumed"));
}

bool Mediation::paused() {
    return State().paused;
}

AdInfo Mediation::MakeAdInfo(std::string_view adUnit, double revenue, std::string_view placement) {
    // One counter serves all ad units, so no two infos in a run share a number. With network "net"
    // and unit "banner", the first call gives instance "net_banner" and auction "net-auction-1".
    // Shows that fail use up a number too, because they build their info first.
    static uint64_t auctions = 0;
    const auto& network = Services::settings().adNetwork;
    return {std::string(adUnit),    network, network + "_" + std::string(adUnit),
            std::string(placement), revenue, network + "-auction-" + std::to_string(++auctions)};
}

void Mediation::ReportImpression(const AdInfo& info) {
    ImpressionData d;
    d.adUnit = info.adUnit;
    d.adNetwork = info.adNetwork;
    d.placement = info.placement;
    d.country = Services::settings().country;
    d.instanceName = info.instanceName;
    d.revenue = info.revenue;
    // The same six fields again as JSON text; the ordered type keeps them in the order written
    // here.
    nlohmann::ordered_json all{
        {"adUnit", d.adUnit},   {"adNetwork", d.adNetwork},       {"placement", d.placement},
        {"country", d.country}, {"instanceName", d.instanceName}, {"revenue", d.revenue}};
    d.allData = all.dump();
    // The report is captured by value, as the caller's info may be gone when the event is raised.
    Services::Post(Due::Now(), "mediation: impression " + d.adUnit + " " + d.placement,
                   [d] { impressionDataReady.Invoke(d); });
}

} // namespace engine::sdk
