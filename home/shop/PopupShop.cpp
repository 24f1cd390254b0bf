/*
 * Runs a shop popup whose four tabs share one cell container. Each tab handler hands its type,
 * button and offer list to OpenTab, which turns the tab sprites off, lights the chosen one and
 * rebuilds the cells. The offer lists must be filled before a tab opens, because the cells are
 * built from them at that moment.
 */
#include "home/shop/PopupShop.h"

#include "home/shop/IconShopInven.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

void PopupShop::BindTabs() {
    const std::vector<std::pair<engine::Button*, void (PopupShop::*)()>> tabs{
        {btnGoldIAP.get(), &PopupShop::ButtonGoldIAP},
        {btnHammerIAP.get(), &PopupShop::ButtonHammerIAP},
        {btnGoldADS.get(), &PopupShop::ButtonGoldAds},
        {btnHammerADS.get(), &PopupShop::ButtonHammerAds},
    };
    for (const auto& [button, handler] : tabs)
        if (button) {
            // Takes off just this handler, so repeated showings don't bind it twice and listeners
            // added elsewhere stay.
            button->onClick.RemoveListener(this, handler);
            button->onClick.AddListener(this, handler);
        }
}

void PopupShop::OnShow() {
    BindTabs();
    // A tab handler that ran earlier has set hasTab_, and picking the default here would overwrite
    // its choice.
    if (!hasTab_)
        ButtonGoldIAP();
    Popup::OnShow();
}

void PopupShop::ButtonGoldIAP() {
    OpenTab(TypeShop::ShopGold_IAP, btnGoldIAP.get(), _ShopGoldIAP);
}

void PopupShop::ButtonHammerIAP() {
    OpenTab(TypeShop::ShopHammer_IAP, btnHammerIAP.get(), _ShopHammerIAP);
}

void PopupShop::ButtonGoldAds() {
    OpenTab(TypeShop::ShopGold, btnGoldADS.get(), _ShopGold);
}

void PopupShop::ButtonHammerAds() {
    OpenTab(TypeShop::ShopHammer, btnHammerADS.get(), _ShopHammer);
}

void PopupShop::OpenTab(TypeShop type, engine::Button* button, const std::vector<ShopInventory>& list) {
    hasTab_ = true;
    SetSpriteButton();
    // Has to come before SpawnCell, which passes TypeProduct to each cell it sets up.
    TypeProduct = type;
    if (button)
        if (auto* image = button->GetComponent<engine::Image>())
            image->SetSprite(btnOn);
    SpawnCell(list);
}

void PopupShop::SetSpriteButton() {
    for (engine::Button* button :
         {btnGoldIAP.get(), btnHammerIAP.get(), btnGoldADS.get(), btnHammerADS.get()})
        if (button)
            if (auto* image = button->GetComponent<engine::Image>())
                image->SetSprite(btnOff);
}

void PopupShop::SpawnCell(const std::vector<ShopInventory>& list) {
    engine::Transform* parent = parentCell.get();
    if (!parent)
        return;
    // Copied: destroying detaches the children.
    const std::vector<engine::Transform*> children = parent->children();
    for (engine::Transform* child : children)
        engine::DestroyImmediate(&child->gameObject());
    for (const ShopInventory& offer : list) {
        engine::GameObject& cell = engine::Templates::Build(prefabCell, parent);
        // Named after the offer, so a script can pick one.
        cell.setName(offer.itemID == ItemID::Ads ? "step" + std::to_string(offer.index + 1)
                                                 : ToString(offer.itemID));
        if (auto* icon = cell.GetComponent<IconShopInven>())
            icon->SetUp(offer, TypeProduct);
    }
}
