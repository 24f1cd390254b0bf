/*
 * Shows one gun's collection reward and pays it out once. SetUp copies the gun and paints the cell
 * as locked, claimable or claimed; OnClaim pays and moves it to the claimed look. Whether a reward
 * was taken is read from the profile's list of gun ids and not from the cell, so rebuilt cells
 * agree with it.
 */
#include "home/shop/CellCollection.h"

#include "home/shop/ShopClaim.h"
#include "profile/User.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

bool CellCollection::IsClaimed() const {
    const auto& claimed = User::Instance().lstGunclaim();
    return std::ranges::find(claimed, inventoryGun.gunID) != claimed.end();
}

void CellCollection::SetUp(const GunInventory& gun) {
    inventoryGun = gun;
    // Owned as the profile says, whether or not the workshop was opened in this run.
    inventoryGun.isUnlock = gun.IsOwned();
    if (txtCoin)
        txtCoin->SetText(std::to_string(gun.itemcell.value));
    if (icon)
        icon->SetSprite(engine::SpriteLibrary::Get(gun.SpritePath()));
    const bool owned = inventoryGun.isUnlock;
    // Black replaces the tint, so a gun not yet owned appears as a silhouette.
    if (icon)
        icon->SetColor(owned ? engine::Color::white() : engine::Color(0.f, 0.f, 0.f, 1.f));
    if (btnClame) {
        btnClame->SetInteractable(owned);
        if (auto* look = btnClame->GetComponent<engine::Image>())
            look->SetSprite(owned ? claimOn : claimOff);
    }
    if (bgr)
        bgr->SetSprite(owned ? bgUnlockTrue : bgUnlockFalse);
    // Comes last because SetColerBtn overwrites the icon colour set above. The branch only adds
    // the claimed look and never removes it, so SetUp expects a cell that is not already showing
    // one.
    if (IsClaimed()) {
        if (btnClame)
            btnClame->gameObject().SetActive(false);
        SetColerBtn();
        if (objTick)
            objTick->SetActive(true);
    }
}

void CellCollection::OnClaim() {
    const ItemValue reward = inventoryGun.itemcell;
    // Nothing is paid unless the reward is gold, the gun was owned at SetUp and its id is not yet
    // in the claimed list. The last check also stops a second click, since the first one adds the
    // id.
    if (reward.item != ItemID::Gold || !inventoryGun.isUnlock || IsClaimed())
        return;
    ShopClaim::Open(reward, ShopClaim::Buttons::AsThePopupSets);
    User& user = User::Instance();
    // Recorded before the gold, whose write saves the profile: the claim and its gold land in one
    // save, so no quit in between can keep the gold and lose the claim.
    user.lstGunclaim().push_back(inventoryGun.gunID);
    user.Item(ItemID::Gold, AdLocation::None) += reward.value;
    if (btnClame)
        btnClame->gameObject().SetActive(false);
    if (objTick)
        objTick->SetActive(true);
    SetColerBtn();
    engine::Debug::Log("claimmm");
}

void CellCollection::SetColerBtn() {
    // White at half opacity replaces each colour instead of blending with it, so the amount's gold
    // text turns white as well as faint.
    const engine::Color dim{1.f, 1.f, 1.f, kDimAlpha};
    if (bgr)
        bgr->SetColor(dim);
    if (icon)
        icon->SetColor(dim);
    if (txtCoin)
        txtCoin->SetColor(dim);
    if (txtReward)
        txtReward->SetColor(dim);
    if (imgcoin)
        imgcoin->SetColor(dim);
}

void CellCollection::OnEnable() {
    if (btnClame) {
        btnClame->onClick.RemoveListener(this, &CellCollection::OnClaim);
        btnClame->onClick.AddListener(this, &CellCollection::OnClaim);
    }
}

void CellCollection::OnDisable() {
    if (btnClame)
        btnClame->onClick.RemoveListener(this, &CellCollection::OnClaim);
}

void CellCollection::OnDestroy() {
    // Covers destruction without relying on OnDisable having run first.
    OnDisable();
}

std::string CellCollection::DumpInfo() const {
    std::string info = "gun=" + ToString(inventoryGun.gunName);
    info += inventoryGun.isUnlock ? " owned" : " locked";
    if (IsClaimed())
        info += " claimed";
    return info;
}
