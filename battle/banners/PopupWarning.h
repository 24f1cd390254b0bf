#pragma once

#include "framework/popup/Popup.h"

#include "engine/core/Routine.h"

// The boss warning before a boss battle: shows, and closes itself after 1.5 s of game time.
class PopupWarning final : public Vardo::Core::Popup {
public:
    static constexpr float kShowSeconds = 1.5f;

    void OnShow() override;

private:
    engine::Routine CloseLater();
};
