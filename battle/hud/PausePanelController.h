#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

// The battle's own pause panel: resume, play the same battle again, or go home. It lives in the
// scene (the HUD's pause button opens the gameplay settings instead).
class PausePanelController final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::Button> resumeBtn;
    engine::Ref<engine::Button> homeBtn;
    engine::Ref<engine::Button> reTryBtn;
    engine::Ref<engine::Text> txtStages;

    // "STAGE n" for the campaign level being played (1-based), "STAGE" in the other modes.
    static std::string StageText();

    void OnEnable() override;
    void OnDisable() override;
    void Resume();
    void Retry();
    void Home();
};
