/*
 * Gives the icon its item's sprite at native size, taking index 1 for thorAmount and 0 otherwise.
 */
#include "home/bosses/CellReview.h"

#include "framework/utils/SpriteManager.h"

#include "engine/ui/Image.h"

void CellReview::SetUp() {
    if (!Icon)
        return;
    Icon->SetSprite(SpriteManager::GetSprite(ItemID, ItemID == ::ItemID::thorAmount ? 1 : 0));
    Icon->SetNativeSize();
}
