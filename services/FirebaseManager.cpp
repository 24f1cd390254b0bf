/*
 * Starts analytics and turns game events into analytics calls. Start asks for the dependency
 * check, and OnDependencies stores the result and calls InitializeFirebase only if the SDK is
 * available. That sets up the user and session, opens the gate initialized_ and starts the
 * remote-config fetch. The event functions write debug output and then go through LogEvent, which
 * drops the event while the gate is closed. Some also call LogEventAppflyer, whose body is empty.
 */
#include "services/FirebaseManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "profile/User.h"

#include <string>

using engine::Debug;
using engine::sdk::Analytics;
using engine::sdk::Parameter;

namespace {

// 30 * 60 = 1800 seconds, a session timeout of half an hour.
constexpr double kSessionTimeoutSeconds = 30 * 60;

void Banner(std::string_view title) {
    Debug::Log("___________ " + std::string(title) + " ___________");
}

int64_t PlayingLevel() {
    return User::Instance().Item(ItemID::PlayingLevel);
}

} // namespace

FirebaseRemote& FirebaseManager::remote() {
    // Created on first use, so settings can be read before analytics is up. The object must be
    // owned by a shared_ptr because FetchDataAsync calls shared_from_this on it.
    if (!remote_)
        remote_ = std::make_shared<FirebaseRemote>();
    return *remote_;
}

void FirebaseManager::Start() {
    engine::Ref<FirebaseManager> self(this);
    Analytics::CheckAndFixDependenciesAsync([self](engine::sdk::DependencyStatus status) {
        // The check answers later, so the callback does nothing when the Ref no longer holds a
        // manager.
        if (self)
            self->OnDependencies(status);
    });
}

void FirebaseManager::OnDependencies(engine::sdk::DependencyStatus status) {
    dependencyStatus = status;
    if (status == engine::sdk::DependencyStatus::Available) {
        InitializeFirebase();
    } else {
        // The failure is only logged: initialized_ is not set and no remote fetch starts, so the
        // getters of FirebaseRemote keep answering with their defaults.
        Debug::LogError("Could not resolve all analytics dependencies: " + std::string(ToString(status)));
    }
}

void FirebaseManager::InitializeFirebase() {
    Banner("InitializeFirebase");
    Debug::Log("Analytics app " + Analytics::DefaultInstance().name);
    Analytics::SetAnalyticsCollectionEnabled(true);
    Analytics::SetUserProperty(Analytics::kUserPropertySignUpMethod, "Google");
    Analytics::SetUserId(engine::Application::deviceUniqueIdentifier());
    Analytics::SetSessionTimeoutDuration(engine::TimeSpan::FromSeconds(kSessionTimeoutSeconds));
    // Set after the user id and the session timeout, so no event that passes the gate in LogEvent
    // goes out before them. The login event below calls Analytics directly and does not depend on
    // the gate.
    initialized_ = true;
    Analytics::LogEvent(Analytics::kEventLogin);
    remote().FetchDataAsync();
}

void FirebaseManager::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (!initialized_)
        return;
    Analytics::LogEvent(name, parameters);
}

void FirebaseManager::UserProperty(std::string_view name, std::string_view value, std::string_view) {
    if (!initialized_)
        return;
    Analytics::SetUserProperty(name, value);
}

void FirebaseManager::rewarded_video_show(std::string_view placement) {
    // Read once, so the debug line and the event carry the same level.
    const int64_t level = PlayingLevel();
    Banner("videoAds");
    Debug::Log("placement: " + std::string(placement) + ", level: " + std::to_string(level));
    LogEvent(EventName::rewarded_video_show,
             {{EventParameter::level, level}, {EventParameter::placement, std::string(placement)}});
    LogEventAppflyer(EventName::rewarded_video_show);
}

void FirebaseManager::Interstitial_show(std::string_view placement) {
    const int64_t level = PlayingLevel();
    Banner("showInter");
    Debug::Log("placement: " + std::string(placement) + ", level: " + std::to_string(level));
    LogEvent(EventName::Interstitial_show,
             {{EventParameter::level, level}, {EventParameter::placement, std::string(placement)}});
    LogEventAppflyer(EventName::Interstitial_show);
}

void FirebaseManager::iapPurchased(std::string_view pack) {
    const int64_t level = PlayingLevel();
    Banner("iapPurchased");
    Debug::Log("item_id: " + std::string(pack) + ", level: " + std::to_string(level));
    LogEvent(EventName::iapPurchased,
             {{EventParameter::item_id, std::string(pack)}, {EventParameter::level, level}});
    LogEventAppflyer(EventName::iapPurchased);
}

void FirebaseManager::earn_virtual_currency(ItemID item, int amount, std::string_view placement) {
    // The match is exact: "none" or an empty placement is still logged. spend_virtual_currency has
    // no such filter.
    if (placement == "None")
        return;
    LogCurrency(EventName::earn_virtual_currency, item, amount, placement);
}

void FirebaseManager::spend_virtual_currency(ItemID item, int amount, std::string_view placement) {
    LogCurrency(EventName::spend_virtual_currency, item, amount, placement);
}

void FirebaseManager::LogCurrency(std::string_view event, ItemID item, int amount,
                                  std::string_view placement) {
    Banner(event);
    Debug::Log("item_id: " + ToString(item) + ", value: " + std::to_string(amount) +
               ", placement: " + std::string(placement));
    // The braces widen the int to int64_t, so the amount goes out as a number and not as text.
    LogEvent(event, {{EventParameter::item_id, ToString(item)},
                     {EventParameter::value, int64_t{amount}},
                     {EventParameter::placement, std::string(placement)}});
}

// Unlike the level events, this one sends all its values as text: winrate(5, true, 2) gives level
// "5", status "win" and firstWinCount "2".
void FirebaseManager::winrate(int level, bool isWin, int firstWinCount) {
    const std::string status = isWin ? "win" : "lose";
    Banner(EventName::winrate);
    Debug::Log("level: " + std::to_string(level) + ", status: " + status +
               ", firstWinCount: " + std::to_string(firstWinCount));
    LogEvent(EventName::winrate, {{EventParameter::level, std::to_string(level)},
                                  {EventParameter::status, status},
                                  {EventParameter::firstWinCount, std::to_string(firstWinCount)}});
}

void FirebaseManager::tutorial_begin() {
    Banner(EventName::tutorial_begin);
    LogEvent(EventName::tutorial_begin);
}

void FirebaseManager::tutorial_complete() {
    Banner(EventName::tutorial_complete);
    LogEvent(EventName::tutorial_complete);
}

void FirebaseManager::level_start(int level) {
    Banner(EventName::level_start);
    Debug::Log("level: " + std::to_string(level));
    LogEvent(EventName::level_start, {{EventParameter::level, int64_t{level}}});
}

void FirebaseManager::level_win(int level, int time) {
    Banner(EventName::level_win);
    Debug::Log("level: " + std::to_string(level) + ", time: " + std::to_string(time));
    LogEvent(EventName::level_win,
             {{EventParameter::level, int64_t{level}}, {EventParameter::time, int64_t{time}}});
    // Of the three level events only the win is also passed to LogEventAppflyer.
    LogEventAppflyer(EventName::level_win);
}

void FirebaseManager::level_lose(int level, int time) {
    Banner(EventName::level_lose);
    Debug::Log("level: " + std::to_string(level) + ", time: " + std::to_string(time));
    LogEvent(EventName::level_lose,
             {{EventParameter::level, int64_t{level}}, {EventParameter::time, int64_t{time}}});
}

// No count is kept here or in the two functions below: each call sends the event, so the caller
// decides when and how often it is due.
void FirebaseManager::day_3_login() {
    Banner("day_3_login");
    LogEvent("day_3_login");
    LogEventAppflyer("day_3_login");
}

void FirebaseManager::rv_reach_6_show() {
    Banner("rv_reach_6_show");
    LogEvent("rv_reach_6_show");
    LogEventAppflyer("rv_reach_6_show");
}

void FirebaseManager::inter_reach_8_show() {
    Banner("inter_reach_8_show");
    LogEvent("inter_reach_8_show");
    LogEventAppflyer("inter_reach_8_show");
}

void FirebaseManager::LogEventAppflyer(std::string_view) {}
