/*
 * Keeps one collapsible banner view and swaps it with the ads manager's banner. A load builds a
 * fresh view, attaches the logging listeners, sends the request and leaves the view hidden until
 * ShowBanner is called. The shared state is bannerView: it is null before a view is created and
 * after a destroy, and showing, hiding and destroying accept that.
 */
#include "services/HomeBanner.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/sdk/Services.h"
#include "services/AdsManager.h"

#include <cstdint>
#include <cstdio>

using engine::Debug;
using engine::sdk::AdError;
using engine::sdk::AdValue;

void HomeBanner::Awake() {
    Singleton::Awake();
    // An id set in the scene wins; the settings only fill an empty one.
    if (admobBannerID.empty())
        admobBannerID = engine::sdk::Services::settings().Id(kUnitSetting);
}

void HomeBanner::LoadBanner() {
    CreateBanner();
    ListenToBannerEvent();
    if (!bannerView)
        CreateBanner();
    engine::sdk::AdRequest request;
    request.extras["collapsible"] = "bottom";
    request.extras["collapsible_request_id"] = NewRequestId();
    bannerView->LoadAd(request);
    Debug::Log("Loading banner ad ... ID : " + admobBannerID);
    // Hiding straight after the request leaves the ads manager's banner up until ShowBanner swaps
    // the two.
    HideBanner();
}

void HomeBanner::CreateBanner() {
    // The old view must go before bannerView is overwritten. Listeners belong to a view, so
    // ListenToBannerEvent has to run again after each creation.
    DestroyBanner();
    const std::string unit =
        useTestID ? engine::sdk::Services::settings().Id(kTestUnitSetting) : admobBannerID;
    bannerView = engine::sdk::BannerView::Create(unit, engine::sdk::BannerSize::Standard,
                                                 engine::sdk::BannerPosition::Bottom);
}

void HomeBanner::ListenToBannerEvent() {
    if (!bannerView)
        return;
    engine::sdk::BannerView& view = *bannerView;
    // The listener captures a plain reference, since a shared_ptr stored inside the view's own
    // event would keep the view alive forever.
    view.loaded.AddListener(
        [&view] { Debug::Log("Banner view loaded an ad with response : " + view.GetResponseInfo()); });
    view.loadFailed.AddListener([](const AdError& error) {
        Debug::LogError("Banner view failed to load an ad with error : " + error.ToString());
    });
    view.paid.AddListener([](const AdValue& value) {
        Debug::Log("Banner view paid " + std::to_string(value.valueMicros) + value.currencyCode);
    });
    view.impressionRecorded.AddListener([] { Debug::Log("Banner view recorded an impression."); });
    view.clicked.AddListener([] { Debug::Log("Banner view was clicked."); });
    view.fullScreenContentOpened.AddListener([] { Debug::Log("Banner view full screen content opened."); });
    view.fullScreenContentClosed.AddListener([] { Debug::Log("Banner view full screen content closed."); });
}

void HomeBanner::ShowBanner() {
    Debug::Log("Show Home Banner");
    if (bannerView)
        bannerView->Show();
    if (auto* ads = MyGame::AdsManager::Instance())
        ads->HideBanner();
}

void HomeBanner::HideBanner() {
    Debug::Log("Hide Home Banner");
    if (bannerView)
        bannerView->Hide();
    if (auto* ads = MyGame::AdsManager::Instance())
        ads->ShowBanner();
}

void HomeBanner::DestroyBanner() {
    if (!bannerView)
        return;
    Debug::Log("Destroying banner view.");
    bannerView->Destroy();
    bannerView = nullptr;
}

// Drawn from the game's own random source, so a seeded run stays the same run.
std::string HomeBanner::NewRequestId() {
    // Two separate statements fix the order of the draws; every request advances the shared random
    // source by two.
    const uint64_t high = engine::Random::NextBits();
    const uint64_t low = engine::Random::NextBits();
    char text[37];
    // 36 characters plus the terminator fill text exactly. The literal 4 is the GUID version, and
    // 0x8000 with a 14-bit mask sets the variant: top bits 0xffff become 0xbfff, so that group
    // starts with 8, 9, a or b.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xffff), static_cast<unsigned>(high & 0x0fff),
                  static_cast<unsigned>(0x8000 | ((low >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(low & 0xffffffffffffULL));
    return text;
}
