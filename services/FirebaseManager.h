#pragma once

#include "engine/sdk/Analytics.h"
#include "engine/sdk/DependencyStatus.h"
#include "framework/Singleton.h"
#include "profile/ItemID.h"
#include "services/FirebaseRemote.h"

#include <memory>
#include <string_view>
#include <vector>

// The game's layer over analytics: one function per event, so callers pass game values. Until
// analytics has been initialised every event and user property is dropped; the event functions
// still write their debug lines. Owns the remote configuration.
class FirebaseManager final : public Singleton<FirebaseManager> {
public:
    struct EventName {
        static constexpr const char* rewarded_video_show = "rewarded_video_show";
        static constexpr const char* iapPurchased = "iapPurchased";
        static constexpr const char* earn_virtual_currency = "earn_virtual_currency";
        static constexpr const char* spend_virtual_currency = "spend_virtual_currency";
        static constexpr const char* winrate = "winrate";
        static constexpr const char* hero_profile = "hero_profile";
        static constexpr const char* tutorial_begin = "tutorial_begin";
        static constexpr const char* tutorial_complete = "tutorial_complete";
        static constexpr const char* Interstitial_show = "Interstitial_show";
        static constexpr const char* level_start = "level_start";
        static constexpr const char* level_win = "level_win";
        static constexpr const char* level_lose = "level_lose";
        static constexpr const char* level_reach = "level_reach";
    };

    struct EventParameter {
        static constexpr const char* placement = "placement";
        static constexpr const char* level = "level";
        static constexpr const char* item_id = "item_id";
        static constexpr const char* dayLogin = "dayLogin";
        static constexpr const char* hero_id = "hero_id";
        static constexpr const char* value = "value";
        static constexpr const char* status = "status";
        static constexpr const char* game_mode = "dif";
        static constexpr const char* firstWinCount = "firstWinCount";
        static constexpr const char* time = "time";
        static constexpr const char* total_spent = "total_spent";
        static constexpr const char* total_earn = "total_earn";
        static constexpr const char* days_playing = "days_playing";
    };

    // Until the dependency check has answered.
    engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;

    bool firebaseInitialized() const { return initialized_; }
    FirebaseRemote& remote();

    // Asks the SDK whether it can run; the answer arrives on the main thread.
    void Start() override;
    void InitializeFirebase();

    void LogEvent(std::string_view name, const std::vector<engine::sdk::Parameter>& parameters = {});
    // The placement is not used.
    void UserProperty(std::string_view name, std::string_view value, std::string_view placement = {});

    void rewarded_video_show(std::string_view placement);
    void Interstitial_show(std::string_view placement);
    void iapPurchased(std::string_view pack);
    // Nothing when the placement text is "None".
    void earn_virtual_currency(ItemID item, int amount, std::string_view placement);
    void spend_virtual_currency(ItemID item, int amount, std::string_view placement);
    void winrate(int level, bool isWin, int firstWinCount);
    void tutorial_begin();
    void tutorial_complete();
    void level_start(int level);
    void level_win(int level, int time);
    void level_lose(int level, int time);
    void day_3_login();
    void rv_reach_6_show();
    void inter_reach_8_show();

    // The attribution service takes no named events in this build.
    static void LogEventAppflyer(std::string_view eventName);

private:
    void OnDependencies(engine::sdk::DependencyStatus status);
    void LogCurrency(std::string_view event, ItemID item, int amount, std::string_view placement);

    bool initialized_ = false;
    std::shared_ptr<FirebaseRemote> remote_;
};
