/*
 * Builds the settings popup and keeps its three switches in step with the profile, where 1 means
 * on, and with the audio channels, which are muted when off. Two templates share Build, one plain
 * and one that pauses and adds a Resume button. Values flow from the profile to the switches
 * silently, while building and again in Awake. They flow back only through onValueChanged, whose
 * listeners call the OnSwich methods.
 */
#include "home/settings/PopupSetting.h"

#include "home/HomeColors.h"
#include "home/settings/SwichToggle.h"

#include "profile/User.h"

#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupLayout.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// Loads one setting. The switch is set without notifying, otherwise its listener would write the
// value straight back. The channel is muted or opened even when the switch is missing, so the
// sound follows the profile either way. Only exactly 1 counts as on.
void Apply(engine::Toggle* toggle, ItemID item, const char* channel) {
    const bool on = User::Instance().Item(item) == 1;
    if (toggle)
        toggle->SetIsOnWithoutNotify(on);
    if (AudioManager::instance)
        AudioManager::instance->MuteAdio(!on, channel);
}

// The reverse of Apply: the switch is the source, read after it has changed. Switching on calls
// MuteAdio(false) and stores 1; switching off calls MuteAdio(true) and stores 0. Without a switch
// there is nothing to read, so both audio and profile stay as they are.
void Store(engine::Toggle* toggle, ItemID item, const char* channel) {
    if (!toggle)
        return;
    const bool on = toggle->isOn();
    if (AudioManager::instance)
        AudioManager::instance->MuteAdio(!on, channel);
    User::Instance().Item(item) = on ? 1 : 0;
}

} // namespace

void PopupSetting::Awake() {
    Apply(toggleMusic.get(), ItemID::Music, "Music");
    Apply(toggleSound.get(), ItemID::Sound, "Sound");
    // Vibration has no audio channel, so only the switch is set and Apply is not used.
    if (btnVibrate)
        btnVibrate->SetIsOnWithoutNotify(User::Instance().Item(ItemID::Vibrate) == 1);
}

void PopupSetting::OnShow() {
    Popup::OnShow();
    engine::Debug::Log(engine::Application::version());
    if (txtVersion)
        txtVersion->SetText("Version " + engine::Application::version());
}

void PopupSetting::Close() {
    Popup::Close();
}

void PopupSetting::OnSwichMusic() {
    Store(toggleMusic.get(), ItemID::Music, "Music");
}

void PopupSetting::OnSwichSound() {
    Store(toggleSound.get(), ItemID::Sound, "Sound");
}

void PopupSetting::OnSwichVibrate() {
    if (btnVibrate)
        User::Instance().Item(ItemID::Vibrate) = btnVibrate->isOn() ? 1 : 0;
}

namespace {

using engine::RectTransform;

constexpr engine::Vector2 kSwitchSize{190.f, 84.f};
constexpr engine::Vector2 kHandleSize{72.f, 72.f};
// The handle's off position. A 72 wide handle centred at -50 spans -86 to -14, which leaves 9 to
// the left edge of the 190 wide track at -95. SwichToggle mirrors this value, so on is at 50 with
// the same margin.
constexpr float kHandleX = -50.f;

// A row of the panel: an icon, a name and a sliding switch.
engine::Toggle& SwitchRow(RectTransform& panel, const char* name, const char* label, const char* icon,
                          float y, toggleName kind, ItemID item) {
    RectTransform& row = PopupLayout::Placed(std::string(name) + "Row", panel, {0.5f, 1.f}, {760.f, 110.f});
    row.SetAnchoredPosition({0.f, y});
    RectTransform& iconRect = PopupLayout::Placed("icon", row, {0.f, 0.5f}, {96.f, 96.f});
    iconRect.SetAnchoredPosition({60.f, 0.f});
    PopupLayout::Sprite(iconRect, icon).SetRaycastTarget(false);
    RectTransform& text = PopupLayout::Placed("label", row, {0.f, 0.5f}, {360.f, 90.f});
    text.SetAnchoredPosition({310.f, 0.f});
    engine::Text& caption = PopupLayout::Label(text, 48, label);
    caption.SetAlignment(engine::TextAnchor::MiddleLeft);
    caption.SetColor(HomeColors::slate);

    RectTransform& track = PopupLayout::Placed(name, row, {1.f, 0.5f}, kSwitchSize);
    // Half the track's width plus a margin of 20, so -115: the track ends 20 before the row's
    // right edge, and still does if kSwitchSize changes.
    track.SetAnchoredPosition({-kSwitchSize.x / 2.f - 20.f, 0.f});
    engine::Image& background = PopupLayout::Sprite(track, "Art/Home/Settings/SwitchTrack");
    background.SetColor(HomeColors::grey);
    auto* toggle = track.gameObject().AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(&background);
    // Set before anything wakes: a switch that woke on would store "on" over the player's choice.
    toggle->SetIsOnWithoutNotify(User::Instance().Item(item) == 1);
    RectTransform& handle = PopupLayout::Placed("Handle", track, {0.5f, 0.5f}, kHandleSize);
    handle.SetAnchoredPosition({kHandleX, 0.f});
    PopupLayout::Sprite(handle, "Art/Home/Settings/SwitchHandle").SetRaycastTarget(false);
    // SwichToggle's Awake takes its off position and off colours from the handle and from the
    // image on the handle's parent. The handle must therefore sit directly under the track, at its
    // off place, and the fields below must be set before the component wakes.
    auto* sliding = track.gameObject().AddComponent<SwichToggle>();
    sliding->uiHandleRectTransform = &handle;
    sliding->backgroundActiveColor = HomeColors::green;
    sliding->handleActiveColor = HomeColors::cream;
    sliding->nameToggle = kind;
    return *toggle;
}

// The gameplay flag decides three things: whether the popup pauses, whether the title reads PAUSED
// or SETTINGS, and whether a Resume button exists. Without it, popup->Resume stays empty.
void Build(engine::GameObject& root, PopupID id, bool gameplay) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupSetting>();
    popup->popupID = id;
    popup->isPause = gameplay;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {900.f, 820.f});
    PopupLayout::Sprite(panel, "Art/Home/Settings/Panel");
    RectTransform& title = PopupLayout::Placed("txtName", panel, {0.5f, 1.f}, {700.f, 110.f});
    title.SetAnchoredPosition({0.f, -62.f});
    popup->txtName = &PopupLayout::Label(title, 64, gameplay ? "PAUSED" : "SETTINGS");

    popup->toggleMusic = &SwitchRow(panel, "toggleMusic", "Music", "Art/Home/Settings/IconMusic", -210.f,
                                    toggleName::Mussic, ItemID::Music);
    // The listener holds a Ref, so a change arriving after the popup is gone is dropped. The new
    // value it receives is ignored because Store reads the switch itself.
    popup->toggleMusic->onValueChanged.AddListener([popup = engine::Ref<PopupSetting>(popup)](bool) {
        if (popup)
            popup->OnSwichMusic();
    });
    popup->toggleSound = &SwitchRow(panel, "toggleSound", "Sound", "Art/Home/Settings/IconSound", -340.f,
                                    toggleName::Sound, ItemID::Sound);
    popup->toggleSound->onValueChanged.AddListener([popup = engine::Ref<PopupSetting>(popup)](bool) {
        if (popup)
            popup->OnSwichSound();
    });
    // toggleName has no entry for vibration. With Sound, SwichToggle only plays a click, while
    // Mussic would make this switch write to the music setting. The vibration value itself is
    // stored by OnSwichVibrate.
    popup->btnVibrate = &SwitchRow(panel, "btnVibrate", "Vibration", "Art/Home/Settings/IconVibrate", -470.f,
                                   toggleName::Sound, ItemID::Vibrate);
    popup->btnVibrate->onValueChanged.AddListener([popup = engine::Ref<PopupSetting>(popup)](bool) {
        if (popup)
            popup->OnSwichVibrate();
    });

    RectTransform& version = PopupLayout::Placed("txtVersion", panel, {0.5f, 0.f}, {600.f, 60.f});
    version.SetAnchoredPosition({0.f, 60.f});
    popup->txtVersion = &PopupLayout::Label(version, 34);
    popup->txtVersion->SetColor(HomeColors::steel);

    if (gameplay) {
        RectTransform& resume = PopupLayout::Placed("Resume", panel, {0.5f, 0.f}, {360.f, 120.f});
        resume.SetAnchoredPosition({0.f, 170.f});
        popup->Resume = &PopupLayout::MakeButton(resume, "Art/Home/Settings/ButtonGo", "RESUME");
        // Resuming is simply closing the popup.
        popup->Resume->onClick.AddListener(popup, &PopupSetting::Close);
    }
    RectTransform& close = PopupLayout::Placed("btnClose", panel, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-30.f, -30.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Settings/Close");
}

engine::TemplateRegistration settingTemplate("PopupSetting", [](engine::GameObject& root) {
    Build(root, PopupID::PopupSetting, false);
});

// The name is spelled with a single t here and in PopupID, and whoever opens the template by name
// must use the same spelling.
engine::TemplateRegistration gameplayTemplate("PopupSetingGameplay", [](engine::GameObject& root) {
    Build(root, PopupID::PopupSetingGameplay, true);
});

} // namespace
