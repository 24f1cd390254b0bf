/*
 * Shows a warning ribbon that needs no tap: OnShow starts the CloseLater coroutine, which waits
 * kShowSeconds and then closes the popup.
 */
#include "battle/banners/PopupWarning.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"

void PopupWarning::OnShow() {
    Popup::OnShow();
    // Runs as a coroutine of the popup itself, so OnShow returns at once and the wait goes on in
    // the background.
    StartCoroutine(CloseLater());
}

engine::Routine PopupWarning::CloseLater() {
    co_await engine::WaitForSeconds(kShowSeconds);
    Close();
}

namespace {

engine::TemplateRegistration warningTemplate("PopupWarning", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    auto* warning = root.AddComponent<PopupWarning>();
    warning->popupID = PopupID::PopupWarning;
    engine::RectTransform& ribbon =
        PopupLayout::Placed("Ribbon", root.transform(), {0.5f, 0.6f}, {900.f, 150.f});
    PopupLayout::Sprite(ribbon, "Art/UI/warning_ribbon");
});

} // namespace
