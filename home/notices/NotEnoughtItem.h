#pragma once

#include "framework/popup/Popup.h"

// Materials are missing: the player is sent to play for them.
class NotEnoughtItem final : public Vardo::Core::Popup {
public:
    void GoBtn();
};
