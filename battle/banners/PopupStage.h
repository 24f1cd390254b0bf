#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// The stage banner before a campaign battle: slides in, holds, slides out, closes itself.
class PopupStage final : public Vardo::Core::Popup {
public:
    static constexpr float kSlideFrom = 3000.f;
    static constexpr float kSlideSeconds = 0.6f;
    static constexpr float kHoldSeconds = 0.3f;

    engine::Ref<engine::Text> txtStageLevel;

    static std::string StageText(int levelToPlay) { return "STAGE " + std::to_string(levelToPlay + 1); }
    void OnShow() override;
};
