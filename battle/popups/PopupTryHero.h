#pragma once

#include "framework/popup/Popup.h"

// The trial-hero offer of the battle's set-up. In this form it offers the close only; closing it
// is the answer the set-up waits for.
class PopupTryHero final : public Vardo::Core::Popup {
public:
    void OnShow() override;
};
