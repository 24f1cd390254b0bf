/*
 * Forgets the dragged gun when shown, and saves the user's profile on request.
 */
#include "home/workshop/InventoryPanel.h"

#include "profile/User.h"

void InventoryPanel::OnShow() {
    buttonSellect = nullptr;
}

void InventoryPanel::SaveInventory() {
    User::Instance().Save();
}
