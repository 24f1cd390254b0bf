#include "battle/popups/BoosterPanel.h"

#include "battle/GameManager.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void BoosterPanel::OnShow() {
    Popup::OnShow();
    if (GameManager* director = GameManager::Instance()) {
        director->isSelectBooster = false;
        director->isBlockPointer = true;
    }
    if (engine::Button* take = btnTake.get()) {
        take->onClick.RemoveListener(this, &BoosterPanel::Take);
        take->onClick.AddListener(this, &BoosterPanel::Take);
    }
}

void BoosterPanel::Take() {
    if (GameManager* director = GameManager::Instance()) {
        director->isSelectBooster = true;
        director->isBlockPointer = false;
    }
    Close();
}

namespace {

engine::TemplateRegistration boosterTemplate("PopupBooster", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<BoosterPanel>();
    popup->popupID = PopupID::PopupBooster;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    engine::RectTransform& panel =
        PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {900.f, 600.f});
    PopupLayout::Sprite(panel, "UI/Popup/Panel");
    engine::RectTransform& take = PopupLayout::Placed("btnTake", panel, {0.5f, 0.2f}, {300.f, 110.f});
    popup->btnTake = &PopupLayout::MakeButton(take, "UI/Button");
});

} // namespace
