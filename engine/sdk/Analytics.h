#pragma once

#include "engine/core/DateTime.h"
#include "engine/sdk/DependencyStatus.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::sdk {

// One event parameter: a whole number, a real number or a text.
struct Parameter {
    Parameter(std::string name, int64_t value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, int value) : name(std::move(name)), value(int64_t{value}) {}
    Parameter(std::string name, double value) : name(std::move(name)), value(value) {}
    Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    Parameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}

    std::string name;
    std::variant<int64_t, double, std::string> value;
};

// Something analytics received, as it is written to "analytics.jsonl".
struct AnalyticsRecord {
    std::string kind; // "event", "userProperty", "userId", "collectionEnabled", "sessionTimeout"
    std::string name;
    nlohmann::ordered_json parameters;
    double gameTime = 0.0;
};

// The analytics SDK's app handle.
struct AnalyticsApp {
    std::string name = "[DEFAULT]";
};

// The analytics SDK. Everything it receives is kept in memory and appended as a JSON line
// (kind, name, parameters, gameTime) to "analytics.jsonl" in the data folder. Main thread only.
class Analytics final {
public:
    static constexpr std::string_view kEventLogin = "login";
    static constexpr std::string_view kUserPropertySignUpMethod = "sign_up_method";

    // The status (settings analytics.dependencyStatus) arrives from the per-frame step.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> callback);
    static const AnalyticsApp& DefaultInstance();

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetUserProperty(std::string_view name, std::string_view value);
    static void SetUserId(std::string_view id);
    static void SetSessionTimeoutDuration(TimeSpan timeout);
    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

    static const std::vector<AnalyticsRecord>& Received();
    static const std::string& userId();
    static bool collectionEnabled();
};

} // namespace engine::sdk
