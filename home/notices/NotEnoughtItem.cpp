/*
 * Builds the notice shown when materials are missing and offers a way on to battle. The template
 * registered as PopupNotEnoughItem lays out the panel, its texts and two buttons on the given
 * root. GO is bound to GoBtn, which swaps the notice for the mode choice, while the close button
 * is only handed over through the inherited btnClose.
 */
#include "home/notices/NotEnoughtItem.h"

#include "home/HomeColors.h"

#include "framework/popup/PopupLayout.h"
#include "framework/popup/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void NotEnoughtItem::GoBtn() {
    // The notice closes first and the mode choice opens after it. With no PopupManager the notice
    // still closes and nothing opens.
    Close();
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupID::PopupSelectMode);
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration notEnoughTemplate("PopupNotEnoughItem", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<NotEnoughtItem>();
    popup->popupID = PopupID::PopupNotEnoughItem;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {980.f, 640.f});
    PopupLayout::Sprite(panel, "Art/Home/Notices/Panel");
    // The anchor is a fraction of the panel: 0.898 of 640 is about 575, and half of the header's
    // 130 brings its top level with the panel's top edge, given a centred pivot.
    RectTransform& header = PopupLayout::Placed("Header", panel, {0.5f, 0.898f}, {980.f, 130.f});
    PopupLayout::Sprite(header, "Art/Home/Shop/Header");
    PopupLayout::Label(PopupLayout::Stretched("txtTitle", header), 60, "NOT ENOUGH MATERIALS");
    RectTransform& icon = PopupLayout::Placed("icon", panel, {0.5f, 0.56f}, {220.f, 220.f});
    PopupLayout::Sprite(icon, "Art/Home/Notices/Materials").SetRaycastTarget(false);
    RectTransform& text = PopupLayout::Placed("description", panel, {0.5f, 0.3f}, {880.f, 80.f});
    PopupLayout::Label(text, 40, "Play battles to collect more!").SetColor(HomeColors::slate);

    RectTransform& go = PopupLayout::Placed("btnGo", panel, {0.5f, 0.1f}, {320.f, 110.f});
    PopupLayout::MakeButton(go, "Art/Home/Notices/BtnGo", "GO")
        .onClick.AddPersistentListener(popup, &NotEnoughtItem::GoBtn);
    RectTransform& close = PopupLayout::Placed("btnClose", panel, {0.96f, 0.92f}, {100.f, 100.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Shop/Close");
});

} // namespace
