/*
 * Shows the gun picked in the workshop and carries out its build and equip actions on the user's
 * profile. A gun arrives through SetUp, either straight from InventoryManager or by
 * GameEvent::OnViewGun, and is kept as a pointer that the button handlers act on later. Building
 * spends pieces, adds the gun's id to an owned list, saves and raises OnUnLockGun, which brings
 * the panel back to SetUp. The manager's typeGunUpgrade decides whether the main or the bot side
 * of the profile is used.
 */
#include "home/workshop/GunInforUI.h"

#include "home/workshop/GunInventory.h"
#include "home/workshop/InventoryManager.h"
#include "home/workshop/PieceGun.h"
#include "profile/User.h"

#include "framework/GameEvent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void Show(engine::Button* button, bool shown) {
    if (button)
        button->gameObject().SetActive(shown);
}

} // namespace

void GunInforUI::ShowTutorial(bool shown) {
    if (TutSelect)
        TutSelect->SetActive(shown);
    for (const auto& pointer : tutTam)
        if (pointer)
            pointer->SetActive(shown);
}

void GunInforUI::SetUp(GunInventory* gun) {
    if (!gun)
        return;
    gunInventory = gun;
    // The tutorial pointers show until EquipGun sets this item to 1.
    ShowTutorial(User::Instance().Item(ItemID::TutSlectWorkShop) == 0);
    const std::string name = ToString(gun->gunName);
    if (nameGun)
        nameGun->SetText(name);
    if (iconGun)
        iconGun->SetSprite(engine::SpriteLibrary::Get(gun->SpritePath()));
    SetAmountPieceGun();
    // This is the mark kept in the workshop's copy, not a fresh look at the profile, so the gun's
    // cell must have been set up first. A gun not owned gets the build button or none; an owned
    // one gets one of the equip pair.
    const bool owned = gun->isUnlock;
    Show(unlockButton.get(), !owned && CaculatePiece());
    Show(equipBtn.get(), false);
    Show(equipedBtn.get(), false);
    if (owned) {
        const bool main = !inventoryManager || inventoryManager->typeGunUpgrade == TypeGunUpgrade::SungChinh;
        User& user = User::Instance();
        const ItemID equipped = main ? user.GunUsing() : user.GunBotUsing();
        Show(equipped == gun->gunID ? equipedBtn.get() : equipBtn.get(), true);
    }
}

void GunInforUI::SetAmountPieceGun() {
    // All rows are hidden first, so pieces of the previous gun cannot linger; for an owned gun
    // they stay hidden.
    for (const auto& row : pieceGuns)
        if (row)
            row->gameObject().SetActive(false);
    if (!gunInventory || gunInventory->isUnlock)
        return;
    for (const PieceNeed& need : gunInventory->pieceNeed)
        for (const auto& row : pieceGuns) {
            if (!row || row->IDManhSung != need.IDPiece)
                continue;
            row->gameObject().SetActive(true);
            // Read here too: the row may show before the panel itself is enabled.
            row->ReadAmount();
            // With 3 owned and 5 needed the text is "3/5", and SetUp shows the shortage mark
            // because 3 < 5.
            if (row->amountText)
                row->amountText->SetText(std::to_string(row->amount) + "/" + std::to_string(need.amount));
            row->SetUp(need.amount);
        }
}

bool GunInforUI::CaculatePiece() const {
    return gunInventory && gunInventory->CaculatePiece();
}

void GunInforUI::UnLockGun() {
    GunInventory* gun = gunInventory;
    // The button only shows for a gun not owned yet; a second tap builds nothing.
    if (!gun || gun->IsOwned())
        return;
    User& user = User::Instance();
    // Taken straight off the profile's counts: 7 owned and 5 needed leaves 2.
    for (const PieceNeed& need : gun->pieceNeed)
        user.Item(need.IDPiece) -= need.amount;
    // The mark and the owned list are both updated before the event, because its listeners redraw
    // this panel from the one and the cells from the other.
    gun->isUnlock = true;
    const bool main = !inventoryManager || inventoryManager->typeGunUpgrade == TypeGunUpgrade::SungChinh;
    (main ? user.ListUserGun() : user.ListBotGun()).push_back(gun->gunID);
    user.Save();
    GameEvent::OnUnLockGun.Invoke();
}

// The same gun goes through SetUp again; now marked as owned, it loses its piece rows and the
// build button gives way to an equip one.
void GunInforUI::UnLockGunDone() {
    SetUp(gunInventory);
}

void GunInforUI::EquipGun() {
    GunInventory* gun = gunInventory;
    if (!gun)
        return;
    User& user = User::Instance();
    const bool main = !inventoryManager || inventoryManager->typeGunUpgrade == TypeGunUpgrade::SungChinh;
    if (main)
        user.GunUsing(gun->gunID);
    else
        user.GunBotUsing(gun->gunID);
    Show(equipBtn.get(), false);
    Show(equipedBtn.get(), true);
    user.Item(ItemID::TutSlectWorkShop) = 1;
    ShowTutorial(false);
    GameEvent::OnEquiepGun.Invoke("");
}

void GunInforUI::OnEnable() {
    if (unlockButton) {
        unlockButton->onClick.RemoveListener(this, &GunInforUI::UnLockGun);
        unlockButton->onClick.AddListener(this, &GunInforUI::UnLockGun);
    }
    if (equipBtn) {
        equipBtn->onClick.RemoveListener(this, &GunInforUI::EquipGun);
        equipBtn->onClick.AddListener(this, &GunInforUI::EquipGun);
    }
    GameEvent::OnViewGun.RemoveListener(this, &GunInforUI::SetUp);
    GameEvent::OnViewGun.AddListener(this, &GunInforUI::SetUp);
    GameEvent::OnUnLockGun.RemoveListener(this, &GunInforUI::UnLockGunDone);
    GameEvent::OnUnLockGun.AddListener(this, &GunInforUI::UnLockGunDone);
}

void GunInforUI::OnDisable() {
    Unbind();
}

void GunInforUI::OnDestroy() {
    Unbind();
}

void GunInforUI::Unbind() {
    if (unlockButton)
        unlockButton->onClick.RemoveListener(this, &GunInforUI::UnLockGun);
    if (equipBtn)
        equipBtn->onClick.RemoveListener(this, &GunInforUI::EquipGun);
    GameEvent::OnViewGun.RemoveListener(this, &GunInforUI::SetUp);
    GameEvent::OnUnLockGun.RemoveListener(this, &GunInforUI::UnLockGunDone);
}
