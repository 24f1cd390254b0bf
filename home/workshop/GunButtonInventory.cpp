/*
 * Fills one cell of the workshop's gun list from a GunInventory it points to but does not own, and
 * turns a tap into GameEvent::OnViewGun. The info panel takes the gun from that event, and the
 * cells use it to drop their focus, so no cell needs to know the others. Listeners are attached in
 * OnEnable and taken off in OnDisable and OnDestroy.
 */
#include "home/workshop/GunButtonInventory.h"

#include "home/workshop/GunInventory.h"

#include "framework/GameEvent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GunButtonInventory::SetUp(GunInventory& gun) {
    gunInventory = &gun;
    const std::string name = ToString(gun.gunName);
    if (icon)
        icon->SetSprite(engine::SpriteLibrary::Get(gun.SpritePath()));
    if (nameGun)
        nameGun->SetText(name);
    if (desc)
        desc->SetText(CaculatePiece() ? "Co the nang cap" : "Chua du vat lieu");
    // Written into the workshop's copy, so code that reads isUnlock after this call, such as
    // InventoryManager's choice of gun, sees the profile's current state.
    gun.isUnlock = gun.IsOwned();
    if (status)
        status->SetText(gun.isUnlock ? "Da so huu" : "Chua so huu");
    if (desc)
        desc->gameObject().SetActive(!gun.isUnlock);
}

bool GunButtonInventory::CaculatePiece() const {
    return gunInventory && gunInventory->CaculatePiece();
}

void GunButtonInventory::ButtonSelect() {
    // The event also reaches this cell's own OnViewGun, which hides the focus, so the focus is
    // switched on only afterwards.
    GameEvent::OnViewGun.Invoke(gunInventory);
    if (focus)
        focus->SetActive(true);
}

void GunButtonInventory::OnViewGun(GunInventory*) {
    if (focus)
        focus->SetActive(false);
}

void GunButtonInventory::FirstSelect() {
    if (focus)
        focus->SetActive(true);
}

void GunButtonInventory::OnEnable() {
    // Removing first keeps a single listener even when OnEnable runs twice in a row.
    if (button) {
        button->onClick.RemoveListener(this, &GunButtonInventory::ButtonSelect);
        button->onClick.AddListener(this, &GunButtonInventory::ButtonSelect);
    }
    GameEvent::OnViewGun.RemoveListener(this, &GunButtonInventory::OnViewGun);
    GameEvent::OnViewGun.AddListener(this, &GunButtonInventory::OnViewGun);
}

void GunButtonInventory::OnDisable() {
    Unbind();
}

void GunButtonInventory::OnDestroy() {
    Unbind();
}

// A cell destroyed with its list leaves nothing behind on the bus.
void GunButtonInventory::Unbind() {
    if (button)
        button->onClick.RemoveListener(this, &GunButtonInventory::ButtonSelect);
    GameEvent::OnViewGun.RemoveListener(this, &GunButtonInventory::OnViewGun);
}

std::string GunButtonInventory::DumpInfo() const {
    if (!gunInventory)
        return "gun=none";
    std::string info = "gun=" + ToString(gunInventory->gunName);
    if (focus && focus->activeSelf())
        info += " focus";
    return info;
}
