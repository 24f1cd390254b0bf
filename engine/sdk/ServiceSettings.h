#pragma once

#include "engine/sdk/DependencyStatus.h"
#include "engine/sdk/Latency.h"

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace engine::sdk {

// The order of the end-of-ad callbacks of a rewarded ad that ran to its end. RewardedOnly is an
// SDK that grants the reward and never reports the close.
enum class RewardOrder { RewardedThenClosed, ClosedThenRewarded, ClosedOnly, RewardedOnly };

// What happens to one ad opportunity: whether an ad is there, whether showing it fails, and
// how it ends.
struct ShowOutcome {
    bool fill = true;
    bool showFails = false;
    RewardOrder order = RewardOrder::RewardedThenClosed;
    bool duplicateClosed = false;
    bool clicked = false;
    double closeDelaySeconds = 0.0; // the close callback comes this long (unscaled) after the ad goes
};

// One ad format (rewarded, interstitial, banners, app-open).
struct AdFormatSettings {
    ShowOutcome outcome;           // every opportunity the script does not name
    std::deque<ShowOutcome> shows; // the next opportunities, in order; each is used up once
    int loadFailuresBeforeFill = 0;
    Latency latency;           // from a request to its first callback
    double watchSeconds = 1.0; // how long a full-screen ad stays up (its countdown in a window)
    double retrySeconds = 5.0; // the SDK's own reload wait after a failed load of an ad it loads itself
    double revenue = 0.001;    // US dollars an impression earns

    // The script's next opportunity without using it up.
    const ShowOutcome& Peek() const { return shows.empty() ? outcome : shows.front(); }
    // The next opportunity, used up.
    ShowOutcome Take();
};

enum class ConsentAnswer { InfoError, FormError, NotRequired, Agree, Decline };

enum class FetchOutcome { Success, Failure, Throttled, Pending, Canceled };

// The settings file (data/Settings/services.json, or --settings FILE), every part optional:
//   "ids":          {"mediationAppKey": "...", "appOpenUnit": "...", ...}
//   "latency":      {"frames": N, "seconds": S}          initialisation answers
//   "ads":          {"network", "country", and per format "rewarded", "interstitial", "banner",
//                    "appOpen", "bannerView": {"fill", "showFails", "order" (rewardedThenClosed,
//                    closedThenRewarded, closedOnly, rewardedOnly), "duplicateClosed", "clicked",
//                    "closeDelaySeconds",
//                    "loadFailuresBeforeFill", "latency", "watchSeconds", "retrySeconds", "revenue",
//                    "shows": [one entry per coming opportunity: "noFill", "fill", "showFails", an
//                    order, or an object of the outcome fields]}}
//   "consent":      {"answer": infoError | formError | notRequired | agree | decline, "latency"}
//   "analytics":    {"dependencyStatus": "Available" | "UnavailableMissing" | ..., "latency"}
//   "remoteConfig": {"outcome": success | failure | throttled | pending | canceled, "delay",
//                    "throttleSeconds", "values": {"key": text, number or true/false}}
struct ServiceSettings {
    // App keys, ad unit ids and other identifiers the game hands the SDKs, by name.
    std::map<std::string, std::string, std::less<>> ids;

    Latency latency; // initialisation answers
    std::string adNetwork = "simulated";
    std::string country = "US";
    AdFormatSettings rewarded;
    AdFormatSettings interstitial;
    AdFormatSettings banner;
    AdFormatSettings appOpen;
    AdFormatSettings bannerView;

    ConsentAnswer consentAnswer = ConsentAnswer::Agree;
    Latency consentLatency;

    DependencyStatus dependencyStatus = DependencyStatus::Available;
    Latency analyticsLatency;

    FetchOutcome fetchOutcome = FetchOutcome::Success;
    Latency fetchDelay;
    double throttleSeconds = 3600.0;
    std::map<std::string, std::string, std::less<>> remoteValues; // as text, the way a server sends them

    // Reads the settings over those already in `out`. Problems are logged with their place
    // ("ads.rewarded.order: ...") and leave that value as it was; false when any was found.
    static bool FromJson(const nlohmann::json& json, ServiceSettings& out);

    // The id of that name, empty (and logged once) when the settings have none.
    const std::string& Id(std::string_view name) const;
};

} // namespace engine::sdk
