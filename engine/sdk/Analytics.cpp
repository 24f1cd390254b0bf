/*
 * Turns each call that sends data into an AnalyticsRecord through one helper, Record, which writes
 * the JSON line and then stores the record. User id and collection flag are also kept in the
 * shared State(), so their getters answer without searching the records. The dependency check
 * takes another path: it queues a callback with Services and leaves State() alone.
 */
#include "engine/sdk/Analytics.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/sdk/JsonLines.h"
#include "engine/sdk/Services.h"

namespace engine::sdk {
namespace {

constexpr std::string_view kFile = "analytics.jsonl";

struct AnalyticsState {
    std::vector<AnalyticsRecord> received;
    std::string userId;
    bool collectionEnabled = true;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

// The JSON line is built from r, so the move into the received list has to come last; moving
// earlier would write emptied fields.
void Record(std::string kind, std::string_view name, nlohmann::ordered_json parameters) {
    AnalyticsRecord r{std::move(kind), std::string(name), std::move(parameters), Time::timeAsDouble};
    AppendJsonLine(kFile, nlohmann::ordered_json{{"kind", r.kind},
                                                 {"name", r.name},
                                                 {"parameters", r.parameters},
                                                 {"gameTime", r.gameTime}});
    State().received.push_back(std::move(r));
}

} // namespace

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> callback) {
    // The latency is read now, but the status is read when the callback runs, so a setting changed
    // in between is the one reported.
    Services::Post(Due::After(Services::settings().analyticsLatency), "", [callback = std::move(callback)] {
        DependencyStatus status = Services::settings().dependencyStatus;
        Debug::Log("[sdk] analytics: dependency status " + std::string(ToString(status)));
        if (callback)
            callback(status);
    });
}

const AnalyticsApp& Analytics::DefaultInstance() {
    static const AnalyticsApp app;
    return app;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    State().collectionEnabled = enabled;
    Record("collectionEnabled", "analytics_collection", {{"value", enabled}});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    Record("userProperty", name, {{"value", std::string(value)}});
}

void Analytics::SetUserId(std::string_view id) {
    State().userId = std::string(id);
    Record("userId", "user_id", {{"value", std::string(id)}});
}

void Analytics::SetSessionTimeoutDuration(TimeSpan timeout) {
    Record("sessionTimeout", "session_timeout", {{"seconds", timeout.TotalSeconds()}});
}

void Analytics::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

// Each value keeps its own JSON type: 3 is written as a number, "3" as a text. Starting from
// object() makes an event without parameters carry {} instead of null. If a name occurs twice, the
// later value replaces the earlier one.
void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    for (const auto& param : parameters)
        std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
    Record("event", name, std::move(p));
}

// This is the live list, so a reference to one of its elements may dangle after the next Record
// call.
const std::vector<AnalyticsRecord>& Analytics::Received() {
    return State().received;
}

const std::string& Analytics::userId() {
    return State().userId;
}

bool Analytics::collectionEnabled() {
    return State().collectionEnabled;
}

} // namespace engine::sdk
