#pragma once

#include "engine/sdk/AppOpenAd.h"

#include <memory>
#include <string>

// Loads the app-open ad and shows it: once at start-up while the start-up scene is still on
// screen, and whenever the player returns to the game.
class AppOpenAdManager final {
public:
    static AppOpenAdManager& Instance();

    // Use the vendor's public test unit instead of the production one.
    bool isEnableTest = false;
    std::shared_ptr<engine::sdk::AppOpenAd> ad;
    bool isShowingAd = false;
    bool isRequesting = false;
    bool isFirstShow = false;
    // Loads left before retrying stops; restored by every successful load.
    int numReload = 3;

    // The unit ids are settings of the build ("appOpenUnit", "appOpenTestUnit").
    static std::string ProductionUnit();
    static std::string TestUnit();

    bool IsAdAvailable() const { return ad != nullptr; }
    void LoadAOA();
    void ShowAdIfAvailable();
    void DestroyAppOpenAd();

private:
    AppOpenAdManager() = default;
    void OnLoaded(const std::string& unit, std::shared_ptr<engine::sdk::AppOpenAd> loaded,
                  const std::optional<engine::sdk::AdError>& error);
    void AttachHandlers(engine::sdk::AppOpenAd& target);
};
