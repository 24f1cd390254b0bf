/*
 * Runs the workshop popup: it tracks the open tab, rebuilds that tab's cells and hands a gun to
 * the info panel. OnEnable and the tab handlers follow the same path, SetUp and then
 * GunInforUI::SetUp, in that order because SetUp decides gunInventory. After a build, OnUnLockGun
 * leads to SetUpNotSelect, which rebuilds the cells alone, as the info panel listens to that event
 * itself.
 */
#include "home/workshop/InventoryManager.h"

#include "home/workshop/GunButtonInventory.h"
#include "home/workshop/GunInforUI.h"

#include "framework/GameEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void InventoryManager::OnEnable() {
    typeGunUpgrade = TypeGunUpgrade::SungChinh;
    GameEvent::OnUnLockGun.RemoveListener(this, &InventoryManager::SetUpNotSelect);
    GameEvent::OnUnLockGun.AddListener(this, &InventoryManager::SetUpNotSelect);
    if (tabSungChinhBtn) {
        // Clears every listener on the button, not just this object's, before adding its own.
        tabSungChinhBtn->onClick.RemoveAllListeners();
        tabSungChinhBtn->onClick.AddListener(this, &InventoryManager::OnTabSungChinh);
    }
    if (tabSungPhuBtn) {
        tabSungPhuBtn->onClick.RemoveAllListeners();
        tabSungPhuBtn->onClick.AddListener(this, &InventoryManager::OnTabSungPhu);
    }
    SetUp();
    if (gunInfor)
        gunInfor->SetUp(gunInventory);
}

void InventoryManager::OnDisable() {
    Popup::OnDisable();
    GameEvent::OnUnLockGun.RemoveListener(this, &InventoryManager::SetUpNotSelect);
}

void InventoryManager::OnDestroy() {
    GameEvent::OnUnLockGun.RemoveListener(this, &InventoryManager::SetUpNotSelect);
}

void InventoryManager::OnTabSungChinh() {
    typeGunUpgrade = TypeGunUpgrade::SungChinh;
    SetUp();
    if (gunInfor)
        gunInfor->SetUp(gunInventory);
}

void InventoryManager::OnTabSungPhu() {
    typeGunUpgrade = TypeGunUpgrade::SungPhu;
    SetUp();
    if (gunInfor)
        gunInfor->SetUp(gunInventory);
}

template <class Chosen> void InventoryManager::Build(Chosen chosen) {
    gunInventory = nullptr;
    engine::Transform* parent = gunGroup.get();
    if (!parent)
        return;
    // A copy of the list, so destroying children cannot disturb the loop.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children)
        engine::DestroyImmediate(&child->gameObject());
    for (GunInventory& gun : TabList()) {
        engine::GameObject& go = engine::Templates::Build(gunButtonPrefab, parent);
        go.setName(ToString(gun.gunName));
        auto* cell = go.GetComponent<GunButtonInventory>();
        if (!cell)
            continue;
        // Refreshes gun.isUnlock from the profile, so it has to run before chosen reads that mark.
        cell->SetUp(gun);
        if (chosen(gun)) {
            gunInventory = &gun;
            cell->FirstSelect();
        }
    }
}

void InventoryManager::ShowTabs() {
    const bool main = typeGunUpgrade == TypeGunUpgrade::SungChinh;
    if (tabSungChinhBtn)
        if (auto* image = tabSungChinhBtn->GetComponent<engine::Image>())
            image->SetSprite(main ? tabOn : tabOff);
    if (tabSungPhuBtn)
        if (auto* image = tabSungPhuBtn->GetComponent<engine::Image>())
            image->SetSprite(main ? tabOff : tabOn);
}

void InventoryManager::SetUp() {
    ShowTabs();
    // Build clears gunInventory first and sets it on a match, so only the first gun not owned
    // passes: in a list of owned, not owned, not owned, the second is chosen.
    Build([this](const GunInventory& gun) { return !gunInventory && !gun.isUnlock; });
}

void InventoryManager::SetUpNotSelect() {
    const GunInventory* shown = gunInfor ? gunInfor->gunInventory : nullptr;
    if (!shown)
        return SetUp();
    // The info panel's gun is used rather than gunInventory, since another cell may have been
    // tapped after the list was built.
    const GunName name = shown->gunName;
    Build([name](const GunInventory& gun) { return gun.gunName == name; });
}
