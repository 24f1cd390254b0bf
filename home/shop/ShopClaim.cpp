/*
 * Opens the claim popup with a reward and then, unless the caller keeps the popup's own buttons,
 * reduces the choices to collecting.
 */
#include "home/shop/ShopClaim.h"

#include "battle/popups/PopupClaimItem.h"

#include "framework/popup/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void ShopClaim::Open(ItemValue reward, Buttons buttons) {
    PopupManager* popups = PopupManager::Instance();
    if (!popups)
        return;
    popups->OpenPopup<PopupClaimItem>(PopupID::PopupClaimItem,
                                      [reward](PopupClaimItem& popup) { popup.SetData(reward, true); });
    // Read after OpenPopup has been called; with no instance set, the buttons are left alone.
    PopupClaimItem* claim = PopupClaimItem::Instane.get();
    if (buttons == Buttons::AsThePopupSets || !claim)
        return;
    if (claim->btnX2)
        claim->btnX2->gameObject().SetActive(false);
    // CollectOnlyKeepNoThanks skips this step, so btnNothanks stays as the popup has it.
    if (buttons == Buttons::CollectOnly && claim->btnNothanks)
        claim->btnNothanks->gameObject().SetActive(false);
    if (claim->OkCollect)
        claim->OkCollect->gameObject().SetActive(true);
}
