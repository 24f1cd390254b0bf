#include "home/modes/CellReview.h"

#include "framework/utils/SpriteManager.h"

#include "engine/ui/Image.h"

void CellReview::SetUp() {
    // Hammers have their own second picture.
    if (engine::Image* icon = Icon.get())
        icon->SetSprite(SpriteManager::GetSprite(itemID, itemID == ItemID::thorAmount ? 1 : 0));
}
