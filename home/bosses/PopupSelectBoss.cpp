/*
 * Connects the boss popup's buttons while it is enabled and closes it when the move into battle is
 * announced. Cancelling leads back to the mode selection popup.
 */
#include "home/bosses/PopupSelectBoss.h"

#include "framework/GameEvent.h"
#include "framework/popup/PopupManager.h"

#include "engine/ui/Button.h"

void PopupSelectBoss::OnEnable() {
    // Each listener is removed before it is added, so enabling the popup again does not stack
    // calls. The cast makes the object and method match Popup's own type, and OnDisable must use
    // the same pair to unsubscribe.
    GameEvent::OnMoveToPlay.RemoveListener(static_cast<Popup*>(this), &Popup::Close);
    GameEvent::OnMoveToPlay.AddListener(static_cast<Popup*>(this), &Popup::Close);
    if (btnCancel) {
        btnCancel->onClick.RemoveListener(this, &PopupSelectBoss::OnClickCancel);
        btnCancel->onClick.AddListener(this, &PopupSelectBoss::OnClickCancel);
    }
    if (hammerShopPopupBoss) {
        hammerShopPopupBoss->onClick.RemoveListener(this, &PopupSelectBoss::ClickHammerShop);
        hammerShopPopupBoss->onClick.AddListener(this, &PopupSelectBoss::ClickHammerShop);
    }
    if (coinShopPopupBoss) {
        coinShopPopupBoss->onClick.RemoveListener(this, &PopupSelectBoss::ClickCoinShop);
        coinShopPopupBoss->onClick.AddListener(this, &PopupSelectBoss::ClickCoinShop);
    }
}

void PopupSelectBoss::OnDisable() {
    GameEvent::OnMoveToPlay.RemoveListener(static_cast<Popup*>(this), &Popup::Close);
    Popup::OnDisable();
}

void PopupSelectBoss::OnClickCancel() {
    if (PopupManager* popups = PopupManager::Instance())
        popups->OpenPopup(PopupID::PopupSelectMode);
    // Runs even without a popup manager, so cancel still closes this popup.
    Close();
}
