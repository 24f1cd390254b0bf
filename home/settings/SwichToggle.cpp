/*
 * Animates a switch whenever its Toggle changes: the handle slides to the mirrored side and both
 * images fade to their active or default colours. Awake records the off position and colours from
 * the objects as it finds them, and OnSwitch depends on those records, so they are taken before
 * the listener is added or OnSwitch first runs.
 */
#include "home/settings/SwichToggle.h"

#include "profile/User.h"

#include "framework/audio/AudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace {

void PlayClick() {
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
}

} // namespace

void SwichToggle::Awake() {
    toggle = GetComponent<engine::Toggle>();
    if (auto* handle = uiHandleRectTransform.get()) {
        handlePosition = handle->anchoredPosition();
        if (engine::Transform* parent = handle->parent())
            backgroundImage = parent->gameObject().GetComponent<engine::Image>();
        handleImage = handle->gameObject().GetComponent<engine::Image>();
    }
    if (backgroundImage)
        backgroundDefaultColor = backgroundImage->color();
    if (handleImage)
        handleDefaultColor = handleImage->color();
    if (toggle) {
        toggle->onValueChanged.AddListener(this, &SwichToggle::OnSwitch);
        // The handle was laid out in its off place, so a toggle that is already on has to be moved
        // over by hand. No change event will come for it.
        if (toggle->isOn())
            OnSwitch(true);
    }
    PlayClick();
}

void SwichToggle::OnDestroy() {
    if (toggle)
        toggle->onValueChanged.RemoveListener(this, &SwichToggle::OnSwitch);
}

// On is the off position mirrored through the anchor: off at (-50, 0) gives on at (50, 0).
void SwichToggle::OnSwitch(bool on) {
    // Unscaled: the pause menu's switches move while the battle stands still.
    if (auto* handle = uiHandleRectTransform.get())
        engine::Tween::AnchorPos(*handle,
                                 on ? engine::Vector2{-handlePosition.x, -handlePosition.y} : handlePosition,
                                 kHandleSeconds)
            .SetEase(engine::Ease::InOutBack)
            .SetUpdate(true);
    if (backgroundImage)
        engine::Tween::ToColor(*backgroundImage, on ? backgroundActiveColor : backgroundDefaultColor,
                               kBackgroundSeconds)
            .SetUpdate(true);
    if (handleImage)
        engine::Tween::ToColor(*handleImage, on ? handleActiveColor : handleDefaultColor, kHandleSeconds)
            .SetUpdate(true);
    // Only the Mussic kind writes to the profile here. For Sound the switch just clicks, and
    // storing the value is left to the toggle's other listeners.
    switch (nameToggle) {
    case toggleName::Mussic:
        User::Instance().Item(ItemID::Music) = on ? 1 : 0;
        PlayClick();
        break;
    case toggleName::Sound:
        PlayClick();
        break;
    }
}
