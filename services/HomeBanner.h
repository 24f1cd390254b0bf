#pragma once

#include "engine/sdk/BannerView.h"
#include "framework/Singleton.h"

#include <memory>
#include <string>

// A collapsible banner of the mobile-ads SDK at the bottom of the home screen, swapped with the
// ads manager's banner: showing one hides the other. Its operations are entry points for the
// scene.
class HomeBanner final : public Singleton<HomeBanner> {
public:
    // The services settings' ids of the production and the vendor's test unit.
    static constexpr const char* kUnitSetting = "homeBannerUnit";
    static constexpr const char* kTestUnitSetting = "homeBannerTestUnit";

    // The production unit; taken from the services settings when the scene sets none.
    std::string admobBannerID;
    bool useTestID = true;
    std::shared_ptr<engine::sdk::BannerView> bannerView;

    void Awake() override;

    void LoadBanner();
    void CreateBanner();
    void ListenToBannerEvent();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

private:
    // A fresh GUID text for each request.
    static std::string NewRequestId();
};
