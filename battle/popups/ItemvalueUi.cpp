/*
 * Keeps an icon and a shortened count in step with one item of the profile. Enabling draws both
 * and subscribes to item changes; each later change of the same item redraws the count alone, read
 * again from the profile.
 */
#include "battle/popups/ItemvalueUi.h"

#include "profile/User.h"

#include "framework/GameEvent.h"
#include "framework/utils/NumberUtils.h"
#include "framework/utils/SpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void ItemvalueUi::OnEnable() {
    // The picture is set only here, so itemID has to be chosen before the counter is enabled; a
    // later change of id would reach the count but not the icon.
    if (icon)
        icon->SetSprite(SpriteManager::GetSprite(itemID));
    ShowCount();
    // Removing first keeps a single subscription when the counter is enabled again, so one change
    // does not redraw it twice.
    GameEvent::OnItemChanged.RemoveListener(this, &ItemvalueUi::OnItemChanged);
    GameEvent::OnItemChanged.AddListener(this, &ItemvalueUi::OnItemChanged);
}

// The count sent with the event is ignored: ShowCount reads the profile itself, so both callers
// show the same source.
void ItemvalueUi::OnItemChanged(ItemID id, std::int32_t) {
    if (id == itemID)
        ShowCount();
}

void ItemvalueUi::ShowCount() {
    if (txtValue)
        txtValue->SetText(NumberUtils::ToKMB(User::Instance().Item(itemID)));
}

namespace {

// A counter of gold; screens set another id before it wakes.
engine::TemplateRegistration counterTemplate("ItemvalueUi", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({300.f, 90.f});
    auto* counter = root.AddComponent<ItemvalueUi>();
    counter->itemID = ItemID::Gold;
    auto* iconObject = engine::GameObject::Create("icon", &root.transform());
    auto* iconRect = iconObject->AddComponent<engine::RectTransform>();
    iconRect->SetAnchoredPosition({-110.f, 0.f});
    iconRect->SetSizeDelta({80.f, 80.f});
    counter->icon = iconObject->AddComponent<engine::Image>();
    auto* textObject = engine::GameObject::Create("txtValue", &root.transform());
    auto* textRect = textObject->AddComponent<engine::RectTransform>();
    textRect->SetAnchoredPosition({40.f, 0.f});
    textRect->SetSizeDelta({200.f, 80.f});
    counter->txtValue = textObject->AddComponent<engine::Text>();
    counter->txtValue->SetFontSize(44);
});

} // namespace
