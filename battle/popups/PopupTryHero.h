#pragma once

#include "framework/popup/Popup.h"

// The trial-hero offer of the battle's set-up: an ally card for a rewarded ad, or the close.
// Closing it, with or without the card, is the answer the set-up waits for.
class PopupTryHero final : public Vardo::Core::Popup {
public:
    void Close() override;
};
