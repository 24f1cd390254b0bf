/*
 * Shows one shop offer and pays for it once BuyManager reports success. Store packs can be bought
 * at any time, while free offers form a ladder in which a cell's index is compared with the number
 * of steps watched, kept in the profile. A click goes through OnClaim to BuyManager, whose
 * callback calls ClaimPack or ClaimAds. ClaimAds also advances the ladder and raises OnBuyShopAds,
 * which brings the new count to ResetUp in enabled cells.
 */
#include "home/shop/IconShopInven.h"

#include "home/shop/ShopClaim.h"
#include "profile/ItemType.h"
#include "profile/User.h"
#include "profile/buy/BuyManager.h"
#include "profile/buy/InAppManager.h"

#include "framework/GameEvent.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go)
        go->SetActive(shown);
}

} // namespace

// Counts one step on and starts over after the last: 0 becomes 1, and kLadderSteps - 1 becomes 0.
std::int32_t IconShopInven::NextStep(std::int32_t watched) {
    const std::int32_t next = watched + 1;
    return next >= kLadderSteps ? 0 : next;
}

void IconShopInven::SetUp(const ShopInventory& offer, TypeShop type) {
    inventory = offer;
    typeShop = type;
    if (IconCollect)
        IconCollect->SetText(std::to_string(offer.itemcell.value));
    if (itemIcon)
        itemIcon->SetSprite(engine::SpriteLibrary::Get(offer.spriteIcon));
    // Starts disabled and is enabled only by the pack branch or by the ladder's current step, so
    // an offer that matches neither cannot be clicked.
    if (buttonBuy)
        buttonBuy->SetInteractable(false);

    if (ItemType::IsIapPack(offer.itemID)) {
        if (txtPrice)
            if (InAppManager* store = InAppManager::Instance())
                txtPrice->SetText(store->GetPrice(offer.itemID));
        Show(FxIcon, true);
        if (bg) {
            if (type == TypeShop::ShopHammer_IAP)
                bg->SetSprite(btnShopBlue);
            else if (type == TypeShop::ShopGold_IAP)
                bg->SetSprite(btnShopGreen);
        }
        if (buttonBuy)
            buttonBuy->SetInteractable(true);
        Show(Tick, false);
        Show(indexSttIcon, false);
        Show(IconNext, false);
        Show(IconAds, false);
        return;
    }
    if (txtPrice)
        txtPrice->SetText("FREE");
    User& user = User::Instance();
    if (type == TypeShop::ShopHammer)
        ResetUp(user.Item(ItemID::adsShopHammerWatched));
    else if (type == TypeShop::ShopGold)
        ResetUp(user.Item(ItemID::adsShopGoldWatched));
    Show(FxIcon, false);
    Show(IconNext, true);
}

// Places the cell against k, the number of steps watched, which is also the index of the step to
// take now. With k = 2, cells 0 and 1 are ticked, cell 2 is open and cells from 3 on are grey. The
// button is disabled first, and only SetCurrentPack enables it again.
void IconShopInven::ResetUp(std::int32_t k) {
    if (buttonBuy)
        buttonBuy->SetInteractable(false);
    const std::int32_t i = inventory.index;
    // Indices start at 0, the numbers shown at 1.
    if (indexStt)
        indexStt->SetText(std::to_string(i + 1));
    if (i < k) {
        if (bg) {
            bg->SetSprite(btnShopGreen);
            // An empty material takes off the grey that an earlier, still locked state may have
            // left.
            bg->SetMaterial({});
        }
        Show(Tick, true);
        Show(indexSttIcon, false);
    } else if (i == k) {
        SetCurrentPack();
    } else {
        if (bg) {
            bg->SetSprite(btnShopGreen);
            bg->SetMaterial(matterGray);
        }
        Show(Tick, false);
        Show(indexSttIcon, true);
    }
}

void IconShopInven::SetCurrentPack() {
    if (bg) {
        bg->SetSprite(btnShopYellow);
        bg->SetColor(engine::Color::white());
        bg->SetMaterial({});
    }
    if (buttonBuy)
        buttonBuy->SetInteractable(true);
    Show(Tick, false);
    Show(indexSttIcon, true);
}

void IconShopInven::OnClaim() {
    // Without a purchase manager the click ends here, before the offer is touched.
    BuyManager* gate = BuyManager::Instance();
    if (!gate)
        return;
    inventory.isClaimShop = true;
    // Copied so that the callbacks can pay without reading the cell, which may be gone when they
    // run.
    const ItemValue reward = inventory.itemcell;
    // Lets the pack callback find out whether the cell still exists before it touches the widgets.
    engine::Ref<IconShopInven> self(this);
    if (inventory.itemID == ItemID::Ads) {
        gate->Buy(
            {{ItemID::Ads, 1.f}}, nullptr,
            [reward](bool success) {
                // The ladder lives in the profile, so a cell closed during the ad still pays.
                if (success)
                    ClaimAds(reward);
            },
            AdLocation::ShopPack);
        return;
    }
    if (ItemType::IsIapPack(inventory.itemID)) {
        gate->Buy(
            {{inventory.itemID, 1.f}}, nullptr,
            [self, reward](bool success) {
                if (!success)
                    return;
                // Paid before the check on self, so a closed shop costs the player nothing; only
                // the cell's visuals are skipped.
                ClaimPack(reward);
                if (self) {
                    Show(self->Tick, false);
                    Show(self->indexSttIcon, false);
                }
            },
            AdLocation::ShopPack);
    }
}

// Uses no cell state, so it can run after the cell is destroyed. The reward's item decides which
// ladder moves: thorAmount the hammer one, Gold the gold one. Any other item returns before
// anything is paid or counted.
void IconShopInven::ClaimAds(ItemValue reward) {
    User& user = User::Instance();
    ItemID ladder = ItemID::None;
    if (reward.item == ItemID::thorAmount) {
        ShopClaim::Open(reward, ShopClaim::Buttons::CollectOnly);
        ladder = ItemID::adsShopHammerWatched;
    } else if (reward.item == ItemID::Gold) {
        ShopClaim::Open(reward, ShopClaim::Buttons::CollectOnlyKeepNoThanks);
        ladder = ItemID::adsShopGoldWatched;
    } else {
        return;
    }
    user.Item(reward.item, AdLocation::ShopPack) += reward.value;
    // The stored count and the one sent with the event are the same wrapped value, so cells redraw
    // to match the profile. After the last step both are 0 and the first cell opens again.
    const std::int32_t next = NextStep(user.Item(ladder));
    user.Item(ladder) = next;
    GameEvent::OnBuyShopAds.Invoke(next);
}

// The same payment as ClaimAds but without a ladder, so a bought pack does not use up a free step.
void IconShopInven::ClaimPack(ItemValue reward) {
    if (reward.item != ItemID::thorAmount && reward.item != ItemID::Gold)
        return;
    ShopClaim::Open(reward, ShopClaim::Buttons::CollectOnly);
    User::Instance().Item(reward.item, AdLocation::ShopPack) += reward.value;
}

void IconShopInven::OnEnable() {
    if (buttonBuy) {
        // Both listeners are removed before being added. A doubled OnClaim would start two
        // purchases with one click.
        buttonBuy->onClick.RemoveListener(this, &IconShopInven::OnClaim);
        buttonBuy->onClick.AddListener(this, &IconShopInven::OnClaim);
    }
    GameEvent::OnBuyShopAds.RemoveListener(this, &IconShopInven::ResetUp);
    GameEvent::OnBuyShopAds.AddListener(this, &IconShopInven::ResetUp);
}

void IconShopInven::OnDisable() {
    Unbind();
}

void IconShopInven::OnDestroy() {
    Unbind();
}

// A cell destroyed with its list leaves nothing behind on the bus.
void IconShopInven::Unbind() {
    if (buttonBuy)
        buttonBuy->onClick.RemoveListener(this, &IconShopInven::OnClaim);
    GameEvent::OnBuyShopAds.RemoveListener(this, &IconShopInven::ResetUp);
}

std::string IconShopInven::DumpInfo() const {
    std::string info = "offer=" + ToString(inventory.itemID) + " step=" + std::to_string(inventory.index);
    if (buttonBuy && buttonBuy->interactable())
        info += " buyable";
    // Reads the tick's visible state, so the text reports what the cell shows and not what the
    // profile holds.
    if (Tick && Tick->activeSelf())
        info += " taken";
    return info;
}
