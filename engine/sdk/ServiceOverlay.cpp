/*
 * Builds the ad and consent screens in code and mirrors the state of FullScreenAd and ConsentForm
 * onto them. A frame hook waits for a window backend, then Install puts two callbacks into
 * Services::overlays; the first to fire creates the overlay through Ensure. From then on Refresh,
 * run by those callbacks and by Update, reads the current state into the panels. The buttons send
 * the player's choice back through FullScreenAd::Close and ConsentForm::Answer, so the overlay
 * decides no outcome itself.
 */
#include "engine/sdk/ServiceOverlay.h"

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/FullScreenAd.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace engine::sdk {
namespace {

// A function-local static is built on first call, whatever order the static objects of different
// files start in. Ensure fills it.
Ref<ServiceOverlay>& Instance() {
    static Ref<ServiceOverlay> instance;
    return instance;
}

// Above every canvas the game makes.
constexpr int kSortingOrder = 32000;

// The window appears after the services' settings, so look for it each frame until it is there.
HookRegistration install(FramePhase::FrameStart, 100, [] {
    // Keeps Install to one run per process, since the hook itself goes on firing each frame.
    static bool installed = false;
    if (!installed && Backend::current() && Backend::current()->kind() == BackendKind::Window) {
        installed = true;
        ServiceOverlay::Install();
    }
});

RectTransform* Place(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
}

// Anchors at opposite corners with zero offset and size stretch the panel over its whole parent.
GameObject* Panel(const char* name, Transform* parent, Color color) {
    GameObject* go = GameObject::Create(name, parent);
    Place(go, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    go->AddComponent<Image>()->SetColor(color);
    return go;
}

Text* Label(const char* name, Transform* parent, Vector2 position, Vector2 size, int fontSize,
            std::string text) {
    GameObject* go = GameObject::Create(name, parent);
    Place(go, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* label = go->AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetColor(Color::white());
    return label;
}

// One anchor serves as both minimum and maximum, which keeps the button at a fixed size instead of
// stretching it. The button is returned so that the caller can attach its click listener.
Button* MakeButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const char* caption) {
    GameObject* go = GameObject::Create(name, parent);
    Place(go, anchor, anchor, position, size);
    auto* image = go->AddComponent<Image>();
    image->SetColor(Color{0.24f, 0.43f, 0.62f, 1.f});
    auto* button = go->AddComponent<Button>();
    button->SetTargetGraphic(image);
    Label("Label", &go->transform(), {0, 0}, size, 44, caption);
    return button;
}

} // namespace

// The callbacks create the overlay on demand, so a run that shows no ad or form builds no UI. They
// refresh at once rather than leaving the panel to the next Update.
void ServiceOverlay::Install() {
    Services::overlays.adShown = [] {
        Ensure().Refresh();
    };
    Services::overlays.consentFormShown = [] {
        Ensure().Refresh();
    };
}

ServiceOverlay* ServiceOverlay::instance() {
    return Instance().get();
}

ServiceOverlay& ServiceOverlay::Ensure() {
    if (!Instance()) {
        GameObject* root = GameObject::Create("ServiceOverlay");
        DontDestroyOnLoad(*root);
        Instance() = root->AddComponent<ServiceOverlay>();
        Instance()->Build();
    }
    return *Instance();
}

void ServiceOverlay::Build() {
    gameObject().AddComponent<RectTransform>();
    auto* canvas = gameObject().AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = gameObject().AddComponent<CanvasScaler>();
    // The positions and sizes below are in units of a 1920 by 1080 screen.
    scaler->SetReferenceResolution({1920, 1080});
    scaler->SetMatchWidthOrHeight(0.5f);

    GameObject* ad = Panel("Ad", &transform(), Color{0.05f, 0.05f, 0.08f, 0.96f});
    title_ = Label("Title", &ad->transform(), {0, 160}, {1600, 140}, 72, "");
    countdown_ = Label("Countdown", &ad->transform(), {0, -20}, {1600, 100}, 48, "");
    // Anchored to the top right corner, so the negative offsets move the button inwards: 130 units
    // left and 90 down.
    MakeButton("Close", &ad->transform(), {1, 1}, {-130, -90}, {200, 110}, "Close")->onClick.AddListener([] {
        FullScreenAd::Close();
    });
    ad->SetActive(false);
    ad_ = ad;

    GameObject* consent = Panel("Consent", &transform(), Color{0.f, 0.f, 0.f, 0.85f});
    Label("Message", &consent->transform(), {0, 140}, {1500, 260}, 48,
          "May we use your data to choose the ads you see?");
    MakeButton("Agree", &consent->transform(), {0.5f, 0.5f}, {-260, -160}, {380, 130}, "Agree")
        ->onClick.AddListener([] { ConsentForm::Answer(true); });
    MakeButton("Decline", &consent->transform(), {0.5f, 0.5f}, {260, -160}, {380, 130}, "Decline")
        ->onClick.AddListener([] { ConsentForm::Answer(false); });
    consent->SetActive(false);
    consent_ = consent;
}

// Repeated each frame because the countdown runs on, and because the panels are hidden by seeing
// here that the ad or form has ended.
void ServiceOverlay::Update() {
    Refresh();
}

void ServiceOverlay::Refresh() {
    if (ad_) {
        ad_->SetActive(FullScreenAd::showing());
        if (FullScreenAd::showing()) {
            const std::string& where = FullScreenAd::placement();
            title_->SetText("Ad: " + FullScreenAd::format() + (where.empty() ? "" : " at " + where));
            double left = FullScreenAd::secondsLeft();
            bool rewarded = FullScreenAd::format() == "rewarded";
            // Rounded up, so 2.1 seconds left reads "3 s" and "0 s" does not appear while time
            // remains.
            std::string seconds = std::to_string(static_cast<int>(std::ceil(left))) + " s";
            if (left > 0.0)
                countdown_->SetText(rewarded ? "Reward in " + seconds : seconds + " left");
            else
                countdown_->SetText(rewarded ? "Reward earned: close the ad" : "Close the ad");
        }
    }
    if (consent_)
        consent_->SetActive(ConsentForm::showing());
}

} // namespace engine::sdk
