#include "battle/popups/PopupTryHero.h"

#include "battle/GameManager.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void PopupTryHero::OnShow() {
    Popup::OnShow();
    onClose.AddListener([] {
        if (GameManager* director = GameManager::Instance())
            director->isSelectTryHero = true;
    });
}

namespace {

engine::TemplateRegistration tryHeroTemplate("PopupTryHero", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupTryHero>();
    popup->popupID = PopupID::PopupTryHero;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    engine::RectTransform& panel =
        PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {900.f, 600.f});
    PopupLayout::Sprite(panel, "UI/Popup/Panel");
    engine::RectTransform& close = PopupLayout::Placed("btnClose", panel, {0.95f, 0.92f}, {90.f, 90.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "UI/Popup/BtnClose");
});

} // namespace
