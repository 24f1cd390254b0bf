/*
 * Fills one reward cell from an item and its amount. SetDataForItem hands the item to the base
 * cell, then picks the sprite and writes the amount text; the plain SetData only redraws the icon
 * from the id the cell already holds. The registered builder creates the icon and text objects and
 * wires them into the cell, and both methods skip a part that is not wired.
 */
#include "battle/popups/ItemValueCell.h"

#include "framework/utils/NumberUtils.h"
#include "framework/utils/SpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void ItemValueCell::SetDataForItem(ItemValue itemValue, std::optional<std::string> prefix, bool skipIcon,
                                   bool toKMB) {
    // The base gets a count of 0, since the real amount is kept in value and drawn through
    // txtValue below.
    ItemCell::SetData(itemValue.item, 0, skipIcon);
    value = itemValue.value;
    if (icon) {
        const engine::Sprite* sprite = SpriteManager::GetSprite(itemValue.item);
        if (itemValue.item == ItemID::thorAmount)
            sprite = SpriteManager::GetSprite(itemValue.item, 1);
        // Checked last, so the free-skin picture wins over the item's own sprite and over the
        // thorAmount choice.
        if (isSkinHero)
            sprite = SpriteManager::GetSprite(ItemID::SkinFree);
        icon->SetSprite(sprite);
    }
    // With no prefix, 1500 reads "x1500" when toKMB is off.
    if (txtValue)
        txtValue->SetText(prefix.value_or("x") +
                          (toKMB ? NumberUtils::ToKMB(itemValue.value) : std::to_string(itemValue.value)));
}

void ItemValueCell::SetData() {
    if (icon)
        icon->SetSprite(SpriteManager::GetSprite(itemID));
}

namespace {

constexpr float kCellSize = 160.f;

engine::TemplateRegistration cellTemplate("ItemValueCell", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({kCellSize, kCellSize});
    auto* cell = root.AddComponent<ItemValueCell>();
    auto* iconObject = engine::GameObject::Create("icon", &root.transform());
    auto* iconRect = iconObject->AddComponent<engine::RectTransform>();
    iconRect->SetSizeDelta({kCellSize * 0.7f, kCellSize * 0.7f});
    cell->icon = iconObject->AddComponent<engine::Image>();
    auto* textObject = engine::GameObject::Create("txtValue", &root.transform());
    auto* textRect = textObject->AddComponent<engine::RectTransform>();
    textRect->SetAnchoredPosition({0.f, -kCellSize * 0.4f});
    textRect->SetSizeDelta({kCellSize, 50.f});
    cell->txtValue = textObject->AddComponent<engine::Text>();
    cell->txtValue->SetFontSize(36);
    cell->txtValue->SetAlignment(engine::TextAnchor::MiddleCenter);
});

} // namespace
