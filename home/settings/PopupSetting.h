#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

// Music and sound on or off, and the game's version. The home panel opens it as PopupSetting,
// the battle's pause button as PopupSetingGameplay, which pauses.
class PopupSetting final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::Toggle> btnVibrate;
    engine::Ref<engine::Text> txtVersion;
    engine::Ref<engine::Button> btnRestoreIAP;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Button> Resume;
    engine::Ref<engine::Button> Home;
    engine::Ref<engine::Toggle> toggleMusic;
    engine::Ref<engine::Toggle> toggleSound;

    void Awake() override;
    void OnShow() override;
    void Close() override;
    void OnSwichMusic();
    void OnSwichSound();
    void OnSwichVibrate();
};
