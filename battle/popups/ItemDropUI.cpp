/*
 * Shows reward icons whose gold amounts follow a changing multiplier. Spawn builds an icon from a
 * registered template and hands it to SetUp, which stores the plain amount and fills in the
 * picture and text. Update then rewrites the text of coin icons from GameManager's numberMul,
 * while the stored amount is never multiplied. Both templates come from one Build function and
 * differ in their frames.
 */
#include "battle/popups/ItemDropUI.h"

#include "battle/GameManager.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace {

// Without a GameManager the factor is 1, so the plain amount is shown.
std::int32_t Multiplier() {
    GameManager* director = GameManager::Instance();
    return director ? director->numberMul : 1;
}

} // namespace

void ItemDropUI::SetUp(const std::string& icon, std::int32_t value, bool coin) {
    amount = value;
    isCoin = coin;
    // An even draw between 0 and 1; one background is shown and the other hidden.
    const bool first = engine::Random::Range(0, 2) == 1;
    if (bg1)
        bg1->SetActive(first);
    if (bg2)
        bg2->SetActive(!first);
    if (iconItem)
        iconItem->SetSprite(engine::SpriteLibrary::Get("Sprite/ItemDrop/" + icon));
    // With a multiplier of 3, a coin amount of 50 reads 150, while a ticket amount of 50 stays 50.
    if (amountItem)
        amountItem->SetText(std::to_string(isCoin ? amount * Multiplier() : amount));
}

void ItemDropUI::Update() {
    // Icons that are not coins keep the text SetUp gave them.
    if (isCoin && amountItem)
        amountItem->SetText(std::to_string(amount * Multiplier()));
}

ItemDropUI* ItemDropUI::Spawn(const char* templateName, engine::Transform& parent, const std::string& icon,
                              std::int32_t value, bool coin) {
    // An unknown template name yields null before anything is built, so callers must check the
    // result.
    if (!engine::Templates::Has(templateName))
        return nullptr;
    engine::GameObject& copy = engine::Templates::Build(templateName, &parent);
    auto* drop = copy.GetComponent<ItemDropUI>();
    if (drop)
        drop->SetUp(icon, value, coin);
    return drop;
}

void ItemDropUI::Clear(engine::Transform& parent) {
    // Copied: destroying reorders the children.
    const std::vector<engine::Transform*> children = parent.children();
    // Only direct children that carry an ItemDropUI go; anything else placed under the parent
    // stays.
    for (engine::Transform* child : children)
        if (child->gameObject().GetComponent<ItemDropUI>())
            engine::Destroy(&child->gameObject());
}

namespace {

using engine::RectTransform;

// A framed reward: one of two backgrounds, the item's icon and its amount beneath.
void Build(engine::GameObject& root, const char* back1, const char* back2) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({180.f, 200.f});
    // Repeats the rect's size as the preferred size, which is what a layout group on the parent
    // reads when it arranges the icons.
    auto* layout = root.AddComponent<engine::LayoutElement>();
    layout->SetPreferredWidth(180.f);
    layout->SetPreferredHeight(200.f);
    auto* drop = root.AddComponent<ItemDropUI>();
    RectTransform& b1 = PopupLayout::Placed("bg1", *rect, {0.5f, 0.5f}, {180.f, 200.f});
    PopupLayout::Sprite(b1, back1).SetRaycastTarget(false);
    drop->bg1 = &b1.gameObject();
    RectTransform& b2 = PopupLayout::Placed("bg2", *rect, {0.5f, 0.5f}, {180.f, 200.f});
    PopupLayout::Sprite(b2, back2).SetRaycastTarget(false);
    drop->bg2 = &b2.gameObject();
    RectTransform& icon = PopupLayout::Placed("iconItem", *rect, {0.5f, 0.6f}, {110.f, 110.f});
    // Left without a sprite here: SetUp supplies it from the icon name.
    drop->iconItem = icon.gameObject().AddComponent<engine::Image>();
    drop->iconItem->SetRaycastTarget(false);
    RectTransform& text = PopupLayout::Placed("amountItem", *rect, {0.5f, 0.f}, {170.f, 56.f});
    text.SetAnchoredPosition({0.f, 30.f});
    drop->amountItem = &PopupLayout::Label(text, 44);
}

engine::TemplateRegistration coinDrop(ItemDropUI::kCoinDrop, [](engine::GameObject& root) {
    Build(root, "Art/UI/Results/DropFrame", "Art/UI/Results/DropFrameAlt");
});
// Both frames are the same sprite, so the random background makes no visible difference on a
// ticket.
engine::TemplateRegistration ticketDrop(ItemDropUI::kTicketDrop, [](engine::GameObject& root) {
    Build(root, "Art/UI/Results/DropFrameTicket", "Art/UI/Results/DropFrameTicket");
});

} // namespace
