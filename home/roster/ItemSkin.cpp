/*
 * Draws one hero as a tappable cell and registers the template such cells are built from. A tap
 * raises OnSelectSkin, which every enabled cell hears, the tapped one included; each clears its
 * own frame and only the one with the picked id puts it back. The selection thus moves between
 * cells that know nothing of each other.
 */
#include "home/roster/ItemSkin.h"

#include "home/roster/HeroSlots.h"

#include "framework/GameEvent.h"
#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void ItemSkin::OnEnable() {
    Item::OnEnable();
    GameEvent::OnSelectSkin.RemoveListener(this, &ItemSkin::OnOtherSkinSlect);
    GameEvent::OnSelectSkin.AddListener(this, &ItemSkin::OnOtherSkinSlect);
    if (button) {
        button->onClick.RemoveListener(this, &ItemSkin::Select);
        button->onClick.AddListener(this, &ItemSkin::Select);
    }
}

void ItemSkin::OnDisable() {
    GameEvent::OnSelectSkin.RemoveListener(this, &ItemSkin::OnOtherSkinSlect);
    if (button)
        button->onClick.RemoveListener(this, &ItemSkin::Select);
    Item::OnDisable();
}

void ItemSkin::SetUp(std::shared_ptr<UserBot> hero) {
    bot = std::move(hero);
    if (!bot)
        return;
    if (icon)
        icon->SetSprite(engine::SpriteLibrary::Get(HeroSlots::kCellIconFolder + ToString(bot->id)));
    if (block)
        block->gameObject().SetActive(!bot->isUnlock);
    if (bot->isUsing)
        SetBG(2);
    SetStar();
}

// With star at 3 the first three objects show and the other two hide; without a hero all are
// hidden.
void ItemSkin::SetStar() {
    const int count = bot ? bot->star : 0;
    for (int j = 0; j < static_cast<int>(stars.size()); ++j)
        if (stars[j])
            stars[j]->SetActive(j < count);
}

void ItemSkin::Select() {
    if (!bot)
        return;
    // Held: a listener may rebuild the list and drop this cell's hold on the hero.
    const std::shared_ptr<UserBot> hero = bot;
    GameEvent::OnSelectSkin.Invoke(hero.get());
    // Read after the event on purpose: a listener may just have equipped this hero. An unlocked
    // pick then gets the equipped background, while a locked one stays normal.
    SetBG(hero->isUsing ? 2 : 0);
    if (imageSelect)
        imageSelect->gameObject().SetActive(true);
}

// Redraws from the hero's current flags, whoever was picked. An unlock or equip done elsewhere
// therefore shows here without another SetUp.
void ItemSkin::OnOtherSkinSlect(UserBot* hero) {
    if (!bot || !hero)
        return;
    if (imageSelect)
        imageSelect->gameObject().SetActive(false);
    // Normal is the starting point, so a cell whose hero is no longer equipped loses its mark.
    SetBG(0);
    if (block)
        block->gameObject().SetActive(!bot->isUnlock);
    if (bot->isUsing)
        SetBG(2);
    if (bot->id == hero->id) {
        if (imageSelect)
            imageSelect->gameObject().SetActive(true);
        SetStar();
    }
}

// Callers pass 0 or 2, so only the upper bound is tested. A missing sprite leaves the current
// background in place.
void ItemSkin::SetBG(int index) {
    if (BG && index < static_cast<int>(bgs.size()) && bgs[static_cast<size_t>(index)])
        BG->SetSprite(bgs[static_cast<size_t>(index)]);
}

namespace {

using engine::RectTransform;

// A file-scope object, so the template is registered during static initialisation, with no call
// from elsewhere.
engine::TemplateRegistration cellTemplate("itemSkin", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({170.f, 185.f});
    auto* cell = root.AddComponent<ItemSkin>();
    cell->id = ItemID::itemSkin;
    // SetBG picks from these by number, so their order matters; the first two share one picture.
    cell->bgs = {engine::SpriteLibrary::Get("Art/Home/Garage/Cell"),
                 engine::SpriteLibrary::Get("Art/Home/Garage/Cell"),
                 engine::SpriteLibrary::Get("Art/Home/Garage/CellEquipped")};
    cell->BG = &PopupLayout::Sprite(*rect, "Art/Home/Garage/Cell");
    cell->button = root.AddComponent<engine::Button>();
    cell->button->SetTargetGraphic(cell->BG.get());
    RectTransform& icon = PopupLayout::Placed("icon", *rect, {0.5f, 0.56f}, {136.f, 136.f});
    cell->icon = &PopupLayout::Sprite(icon, "Art/IconBot/NewIcon/main");
    // The pictures on top let taps through, which leaves the background as the button's target.
    cell->icon->SetRaycastTarget(false);
    RectTransform& block = PopupLayout::Stretched("block", *rect);
    cell->block = &PopupLayout::Sprite(block, "Art/Home/Garage/Lock");
    cell->block->SetRaycastTarget(false);
    block.gameObject().SetActive(false);
    for (int j = 0; j < ItemSkin::kStars; ++j) {
        RectTransform& star =
            PopupLayout::Placed("star" + std::to_string(j + 1), *rect, {0.5f, 0.f}, {34.f, 34.f});
        // Stars sit 30 apart around the middle: j = 0 gives (0 - 2) * 30 = -60, j = 2 gives 0 and
        // j = 4 gives 60. The 2 is the middle index of five, so it has to change along with
        // kStars.
        star.SetAnchoredPosition({(static_cast<float>(j) - 2.f) * 30.f, 20.f});
        PopupLayout::Sprite(star, "Art/Home/Garage/Star").SetRaycastTarget(false);
        star.gameObject().SetActive(false);
        cell->stars.emplace_back(&star.gameObject());
    }
    // 16 larger than the cell each way, so the frame stands out by 8 on every side.
    RectTransform& frame = PopupLayout::Placed("imageSelect", *rect, {0.5f, 0.5f}, {186.f, 201.f});
    cell->imageSelect = &PopupLayout::Sprite(frame, "Art/Home/Garage/Select");
    cell->imageSelect->SetRaycastTarget(false);
    frame.gameObject().SetActive(false);
});

} // namespace
