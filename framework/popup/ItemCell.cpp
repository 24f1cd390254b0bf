/*
 * Fills a cell from an item id and clears it again.
 */
#include "framework/popup/ItemCell.h"

#include "framework/utils/SpriteManager.h"

#include "engine/ui/Image.h"

namespace Vardo::Core {

void ItemCell::SetData(ItemID id, std::int32_t flag, bool skipIcon) {
    itemID = id;
    // The id is already stored, so a cell without an icon still knows its item.
    if (skipIcon || !icon)
        return;
    icon->SetSprite(SpriteManager::GetSprite(flag != 0 ? ItemID::Gold : id, 0));
}

void ItemCell::Reset() {
    itemID = ItemID::None;
    if (icon)
        icon->SetSprite(nullptr);
}

} // namespace Vardo::Core
