/*
 * Registers a square icon, 96 units a side, and lets SetData change the picture it shows.
 */
#include "battle/popups/ItemIcon.h"

#include "framework/utils/SpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Changes the picture alone: the item's own id stays ItemIcon, as the template set it.
void ItemIcon::SetData(ItemID id) {
    if (icon)
        icon->SetSprite(SpriteManager::GetSprite(id));
}

namespace {

constexpr float kIconSize = 96.f;

engine::TemplateRegistration itemIconTemplate("ItemIcon", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kIconSize, kIconSize});
    auto* image = root.AddComponent<engine::Image>();
    // Keeps the icon from catching taps meant for what lies beneath it.
    image->SetRaycastTarget(false);
    auto* item = root.AddComponent<ItemIcon>();
    item->id = ItemID::ItemIcon;
    item->icon = image;
});

} // namespace
