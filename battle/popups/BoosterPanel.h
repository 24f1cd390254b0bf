#pragma once

#include "framework/popup/Popup.h"

#include "engine/ui/Button.h"

// The booster choice of the set-up and of rest stops. Showing it clears the director's choice
// flag; in this form taking the panel's one button answers it and closes the panel.
class BoosterPanel final : public Vardo::Core::Popup {
public:
    engine::Ref<engine::Button> btnTake;

    void OnShow() override;
    void Take();
};
