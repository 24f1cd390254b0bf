/*
 * Fills one wheel entry from an item and its count, choosing between a plain number and a word
 * under the icon.
 */
#include "home/spin/SpinCell.h"

#include "profile/ItemType.h"

#include "framework/utils/SpriteManager.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void SpinCell::SetData(ItemID item, std::int32_t count) {
    id = item;
    const std::string number = std::to_string(count);
    if (item == ItemID::thorAmount || item == ItemID::Gold) {
        if (icon)
            icon->SetSprite(SpriteManager::GetSprite(item, item == ItemID::thorAmount ? 1 : 0));
        if (txt)
            txt->SetText(number);
        // Leaves before the resizing below, so these two kinds keep the icon size and font size
        // the template gave them.
        return;
    }
    if (icon) {
        icon->SetSprite(SpriteManager::GetSprite(item, 0));
        icon->SetNativeSize();
        // Native size is the sprite's own, so the scale brings it back down to the cell.
        const float scale = item == ItemID::SkinFree ? 0.4f : 0.6f;
        icon->transform().SetLocalScale({scale, scale, 1.f});
    }
    if (!txt)
        return;
    if (item == ItemID::SkinFree) {
        txt->SetText(number);
    } else if (ItemType::IsWeapon(item)) {
        txt->SetFontSize(24);
        txt->SetText("WEAPON");
    } else {
        txt->SetFontSize(36);
        txt->SetText(ItemType::IsSkin(item) ? "SKIN" : "Thor Amout");
    }
}
