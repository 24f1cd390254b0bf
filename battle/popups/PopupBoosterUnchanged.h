#pragma once

#include "framework/popup/Popup.h"

// The booster list the HUD opens: single boosters for a rewarded ad, one cell each. Its cells
// refresh themselves when shown; it pauses the battle while the player looks.
class PopupBoosterUnchanged final : public Vardo::Core::Popup {};
