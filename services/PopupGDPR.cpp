/*
 * Asks the player for consent and stores the answer in the profile. The template registered at the
 * bottom builds the panel and fills in the references, OnShow wires the buttons, and either button
 * ends in OnAgree, which writes the item and closes the popup.
 */
#include "services/PopupGDPR.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/popup/PopupLayout.h"
#include "profile/ItemID.h"
#include "profile/User.h"

void PopupGDPR::OnShow() {
    Popup::OnShow();
    if (txtThankPlaying)
        txtThankPlaying->SetText("Thanks for playing\n" + engine::Application::productName);
    if (btnAgree) {
        // Removing before adding keeps a single registration when the popup is shown again;
        // otherwise one press would run OnAgree once per showing.
        btnAgree->onClick.RemoveListener(this, &PopupGDPR::Agree);
        btnAgree->onClick.AddListener(this, &PopupGDPR::Agree);
    }
    if (btnNoThank) {
        btnNoThank->onClick.RemoveListener(this, &PopupGDPR::NoThank);
        btnNoThank->onClick.AddListener(this, &PopupGDPR::NoThank);
    }
}

void PopupGDPR::OnAgree(bool agree) {
    // The answer is written before closing, as 1 for yes and 0 for no.
    User::Instance().Item(ItemID::IronSource_Consent) = agree ? 1 : 0;
    Close();
}

namespace {

using engine::RectTransform;

// A namespace-scope object, so the template is registered during static initialisation, before
// anything asks for it by name.
engine::TemplateRegistration gdprTemplate("PopupGDPR", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupGDPR>();
    popup->popupID = PopupID::PopupGDPR;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {900.f, 640.f});
    PopupLayout::Sprite(panel, "UI/Popup/Panel");
    RectTransform& text = PopupLayout::Placed("txtThankPlaying", panel, {0.5f, 0.65f}, {800.f, 300.f});
    popup->txtThankPlaying = &PopupLayout::Label(text, 44);
    RectTransform& agree = PopupLayout::Placed("btnAgree", panel, {0.7f, 0.15f}, {300.f, 110.f});
    popup->btnAgree = &PopupLayout::MakeButton(agree, "UI/Button", "AGREE");
    RectTransform& noThank = PopupLayout::Placed("btnNoThank", panel, {0.3f, 0.15f}, {300.f, 110.f});
    popup->btnNoThank = &PopupLayout::MakeButton(noThank, "UI/Button", "NO, THANKS");
});

} // namespace
