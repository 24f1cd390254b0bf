/*
 * Shows the count of one profile item and refreshes it on item change events while enabled.
 * OnEnable draws the count once, since changes made while disabled were not heard.
 */
#include "home/panel/CurrencyChip.h"

#include "profile/User.h"

#include "framework/GameEvent.h"
#include "framework/utils/NumberUtils.h"

#include "engine/ui/Text.h"

void CurrencyChip::OnEnable() {
    ShowCount();
    // Removing before adding keeps one subscription even if OnEnable runs twice.
    GameEvent::OnItemChanged.RemoveListener(this, &CurrencyChip::OnItemChanged);
    GameEvent::OnItemChanged.AddListener(this, &CurrencyChip::OnItemChanged);
}

void CurrencyChip::OnDisable() {
    GameEvent::OnItemChanged.RemoveListener(this, &CurrencyChip::OnItemChanged);
}

void CurrencyChip::OnItemChanged(ItemID id, std::int32_t) {
    if (id == itemID)
        ShowCount();
}

void CurrencyChip::ShowCount() {
    // A scene opened without a profile (a trial scene) shows no count.
    if (txtValue && User::Instance().userData)
        txtValue->SetText(NumberUtils::ToKMB(User::Instance().Item(itemID)));
}
