/*
 * Runs one slot of the gun panel, including dragging a gun from slot to slot. The slots work
 * together through two pointers on the panel: buttonSellect is the gun being dragged and
 * buttonTemp the gun of the slot under the pointer. In each slot, gun is what it holds at the
 * moment, while gunBase keeps the record from SetUp, so a preview can be undone.
 */
#include "home/workshop/GunButton.h"

#include "home/workshop/GunInventory.h"
#include "home/workshop/InventoryPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go)
        go->SetActive(shown);
}

std::string TypeName(const std::shared_ptr<Gun>& gun) {
    return gun ? ToString(gun->type) : std::string("None");
}

} // namespace

std::string GunButton::GunTypeName() const {
    return TypeName(gun);
}

// Shares the record with the caller instead of copying it. A locked slot shows just one of its two
// lock signs and stops there; an unlocked slot without a gun hides icon, level and star.
void GunButton::SetUp(std::shared_ptr<Gun> record) {
    gun = record;
    gunBase = record;
    if (!record)
        return;
    if (!record->isUnlock) {
        const bool byGold = record->typeUnlock == TypeUnLock::ByGold;
        Show(goldLock, byGold);
        Show(watchAds, !byGold);
        return;
    }
    Show(watchAds, false);
    Show(goldLock, false);
    Show(focusImage, false);
    Show(blackImg, false);
    const bool present = record->isHaveGun;
    if (iconGun)
        iconGun->gameObject().SetActive(present);
    if (level)
        level->gameObject().SetActive(present);
    Show(star, present);
    if (!present)
        return;
    if (level)
        level->SetText("LV. " + std::to_string(record->level));
    const std::string folder = GunInventory::kSpriteFolder;
    // The sprite name is the type directly followed by the level, so each level needs its own
    // picture.
    if (iconGun)
        iconGun->SetSprite(
            engine::SpriteLibrary::Get(folder + ToString(record->type) + std::to_string(record->level)));
    if (BG)
        BG->SetSprite(engine::SpriteLibrary::Get(
            folder + (record->type == TypeGun::SungChinh ? "BGSungChinh" : "BGSungPhu")));
}

void GunButton::OnPointEnter() {
    engine::Debug::Log("OnPointEnter-buttonTemp---" + GunTypeName());
    if (!panel)
        return;
    // The slot's gun must go to buttonTemp before the dragged one replaces it below; the other way
    // round, the source would get its own gun back.
    if (gun && gun->isUnlock)
        panel->buttonTemp = gun;
    if (panel->buttonSellect)
        gun = panel->buttonSellect;
}

void GunButton::OnBeginDrag() {
    engine::Debug::Log("gun---" + GunTypeName());
    // Only an unlocked slot that has a gun can start a drag.
    if (!panel || !gun || !gun->isUnlock || !gun->isHaveGun)
        return;
    panel->buttonSellect = gun;
    engine::Debug::Log("OnBeginDrag-buttonSellect--" + TypeName(panel->buttonSellect));
}

// Completes the swap on the slot where the drag began. If A holds gun 1 and B gun 2, entering B
// has set buttonTemp to 2 and B's gun to 1; now A takes 2. This happens before SaveInventory, so A
// already holds its new gun by then.
void GunButton::OnEndDrag() {
    engine::Debug::Log("OnEndDrag-gun---" + GunTypeName());
    if (!panel || !gun || !gun->isHaveGun)
        return;
    // Let go off every slot, nothing is under the pointer: the slot keeps a gun rather than none.
    if (panel->buttonTemp)
        gun = panel->buttonTemp;
    panel->buttonTemp = nullptr;
    panel->SaveInventory();
    panel->OnShow();
}

void GunButton::OnPointExit() {
    engine::Debug::Log("OnPointExit-gun---" + GunTypeName());
    if (panel)
        panel->buttonTemp = nullptr;
    // Drops the previewed gun when the pointer moves on.
    gun = gunBase;
}

// The event handlers ignore the pointer data and forward to the versions without arguments.
void GunButton::OnPointerEnter(engine::PointerEventData&) {
    OnPointEnter();
}

void GunButton::OnBeginDrag(engine::PointerEventData&) {
    OnBeginDrag();
}

void GunButton::OnEndDrag(engine::PointerEventData&) {
    OnEndDrag();
}

void GunButton::OnPointerExit(engine::PointerEventData&) {
    OnPointExit();
}

// The two parts differ while the slot holds a gun other than its own, as during a drag over it.
std::string GunButton::DumpInfo() const {
    auto describe = [](const std::shared_ptr<Gun>& g) {
        if (!g)
            return std::string("none");
        if (!g->isUnlock)
            return std::string("locked");
        return g->isHaveGun ? ToString(g->type) + std::to_string(g->level) : std::string("empty");
    };
    return "gun=" + describe(gun) + " own=" + describe(gunBase);
}
