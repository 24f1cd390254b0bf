/*
 * Builds the notice popup and fills it. The template lays out the panel and stores refs to its
 * texts and buttons in the component, and SetData later writes through those refs, so one notice
 * can be reused with new texts.
 */
#include "framework/popup/PopupNotice.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Each ref is tested on its own, so a notice that lacks one part still gets the others.
void PopupNotice::SetData(std::string title, std::string text) {
    if (txtTitle)
        txtTitle->SetText(std::move(title));
    if (description)
        description->SetText(std::move(text));
    if (btnAds) {
        // Clearing first keeps listeners from piling up when the same notice is filled again.
        btnAds->onClick.RemoveAllListeners();
        btnAds->onClick.AddListener([] {});
    }
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration noticeTemplate("PopupNotice", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* notice = root.AddComponent<PopupNotice>();
    notice->popupID = PopupID::PopupNotice;
    // A notice holds the game still while the player reads it.
    notice->isPause = true;
    notice->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {900.f, 600.f});
    PopupLayout::Sprite(panel, "UI/Popup/Panel");
    RectTransform& title = PopupLayout::Placed("txtTitle", panel, {0.5f, 0.85f}, {800.f, 100.f});
    notice->txtTitle = &PopupLayout::Label(title, 56);
    RectTransform& text = PopupLayout::Placed("description", panel, {0.5f, 0.5f}, {800.f, 260.f});
    notice->description = &PopupLayout::Label(text, 40);

    // Anchors are fractions of the parent: in the 900 by 600 panel this one falls at (855, 552),
    // near the top right corner.
    RectTransform& close = PopupLayout::Placed("btnClose", panel, {0.95f, 0.92f}, {90.f, 90.f});
    notice->btnClose = &PopupLayout::MakeButton(close, "UI/Popup/BtnClose");
    // Its click does nothing, so the notice does not show it.
    RectTransform& ads = PopupLayout::Placed("btnAds", panel, {0.5f, 0.15f}, {300.f, 110.f});
    notice->btnAds = &PopupLayout::MakeButton(ads, "UI/Button");
    ads.gameObject().SetActive(false);
});

} // namespace
