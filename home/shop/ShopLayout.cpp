/*
 * Registers two UI templates during static initialization: the shop popup and the offer cell it is
 * filled with. Each builder gets a root object, adds the component, creates the child rects and
 * stores their addresses in the component's fields for later use at run time. The popup knows the
 * cell by template name alone, so the two meet when cells are spawned. The offer lists are also
 * read here, while the popup is being built.
 */
#include "home/HomeColors.h"
#include "home/shop/IconShopInven.h"
#include "home/shop/PopupShop.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include "profile/tables/TableJson.h"

namespace {

using engine::RectTransform;

constexpr int kTabFontSize = 34;

engine::Text& DarkLabel(RectTransform& rect, int size, std::string text) {
    engine::Text& label = PopupLayout::Label(rect, size, std::move(text));
    label.SetColor(HomeColors::slate);
    return label;
}

// Makes a tab in its unselected look. The four callers use x values 0.25 apart, which in the 1500
// wide row is 375 between centres, so tabs 330 wide leave gaps of 45.
engine::Button& Tab(RectTransform& parent, const char* name, float x, const char* text) {
    RectTransform& rect = PopupLayout::Placed(name, parent, {x, 0.5f}, {330.f, 96.f});
    engine::Button& tab = PopupLayout::MakeButton(rect, "Art/Home/Shop/TabOff", text);
    // The longest name, "FREE HAMMERS", stays clear of the tab's rounded ends.
    if (auto* label = rect.gameObject().GetComponentInChildren<engine::Text>(true))
        label->SetFontSize(kTabFontSize);
    return tab;
}

engine::TemplateRegistration shopTemplate("PopupShop", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* shop = root.AddComponent<PopupShop>();
    shop->popupID = PopupID::PopupShop;
    shop->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    // The pair that PopupShop swaps to mark the selected tab. TabOff is also the sprite each tab
    // is built with, so none looks selected until a tab is opened.
    shop->btnOn = engine::SpriteLibrary::Get("Art/Home/Shop/TabOn");
    shop->btnOff = engine::SpriteLibrary::Get("Art/Home/Shop/TabOff");
    shop->prefabCell = IconShopInven::kTemplate;

    // One resource holds all four lists under separate keys. Reading them while building means the
    // first tab opened already has its offers.
    const nlohmann::json& data = TableJson::LoadResource(PopupShop::kResourcePath);
    shop->_ShopGoldIAP = ShopInventory::ReadList(data, "ShopGoldIAP");
    shop->_ShopHammerIAP = ShopInventory::ReadList(data, "ShopHammerIAP");
    shop->_ShopGold = ShopInventory::ReadList(data, "ShopGold");
    shop->_ShopHammer = ShopInventory::ReadList(data, "ShopHammer");

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1640.f, 920.f});
    PopupLayout::Sprite(panel, "Art/Home/Shop/Panel");
    RectTransform& header = PopupLayout::Placed("Header", panel, {0.5f, 0.93f}, {1640.f, 130.f});
    PopupLayout::Sprite(header, "Art/Home/Shop/Header");
    PopupLayout::Label(PopupLayout::Stretched("txtTitle", header), 72, "SHOP");

    RectTransform& tabs = PopupLayout::Placed("Tabs", panel, {0.5f, 0.78f}, {1500.f, 100.f});
    shop->btnGoldIAP = &Tab(tabs, "btnGoldIAP", 0.125f, "GOLD");
    shop->btnHammerIAP = &Tab(tabs, "btnHammerIAP", 0.375f, "HAMMERS");
    shop->btnGoldADS = &Tab(tabs, "btnGoldADS", 0.625f, "FREE GOLD");
    shop->btnHammerADS = &Tab(tabs, "btnHammerADS", 0.875f, "FREE HAMMERS");

    // The shop destroys every child of this rect whenever a tab opens, so nothing permanent may be
    // placed under it.
    RectTransform& cells = PopupLayout::Placed("parentCell", panel, {0.5f, 0.38f}, {1560.f, 460.f});
    auto* row = cells.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(26.f);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Cells keep their own size instead of being stretched. A ladder of five takes 5 x 270 plus 4
    // x 26, or 1454, which fits the 1560 width; a sixth cell would not.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    shop->parentCell = &cells;

    RectTransform& close = PopupLayout::Placed("btnClose", panel, {0.975f, 0.95f}, {110.f, 110.f});
    shop->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Shop/Close");
});

// Builds the cell's parts without any offer data: the amount, step number and price labels start
// empty, and SetUp is called later for each spawned cell.
engine::TemplateRegistration cellTemplate(IconShopInven::kTemplate, [](engine::GameObject& root) {
    auto& rect = *root.AddComponent<RectTransform>();
    rect.SetSizeDelta({270.f, 430.f});
    auto* cell = root.AddComponent<IconShopInven>();
    cell->btnShopYellow = engine::SpriteLibrary::Get("Art/Home/Shop/CellYellow");
    cell->btnShopGreen = engine::SpriteLibrary::Get("Art/Home/Shop/CellGreen");
    cell->btnShopBlue = engine::SpriteLibrary::Get("Art/Home/Shop/CellBlue");
    // The material belongs to the cell itself, so each cell has its own grayscale setting to
    // apply.
    cell->matterGray.name = "Gray";
    cell->matterGray.grayscale = true;

    RectTransform& bg = PopupLayout::Stretched("bg", rect);
    cell->bg = &PopupLayout::Sprite(bg, "Art/Home/Shop/CellGreen");
    // Decorative images opt out of raycasts so that they don't catch clicks meant for the buy
    // button.
    cell->bg->SetRaycastTarget(false);

    // Shares its centre with itemIcon but is 230 wide against 170, so it reaches 30 beyond the
    // icon on each side.
    RectTransform& fx = PopupLayout::Placed("FxIcon", rect, {0.5f, 0.64f}, {230.f, 230.f});
    PopupLayout::Sprite(fx, "Art/Home/Shop/Fx").SetRaycastTarget(false);
    cell->FxIcon = &fx.gameObject();
    RectTransform& icon = PopupLayout::Placed("itemIcon", rect, {0.5f, 0.64f}, {170.f, 170.f});
    cell->itemIcon = icon.gameObject().AddComponent<engine::Image>();
    cell->itemIcon->SetRaycastTarget(false);
    RectTransform& amount = PopupLayout::Placed("IconCollect", rect, {0.5f, 0.36f}, {250.f, 64.f});
    cell->IconCollect = &DarkLabel(amount, 48, "");

    RectTransform& badge = PopupLayout::Placed("indexSttIcon", rect, {0.16f, 0.92f}, {70.f, 70.f});
    PopupLayout::Sprite(badge, "Art/Home/Shop/StepBadge").SetRaycastTarget(false);
    cell->indexSttIcon = &badge.gameObject();
    // The number is a child of the badge, so switching indexSttIcon off hides both.
    cell->indexStt = &PopupLayout::Label(PopupLayout::Stretched("indexStt", badge), 40, "");

    RectTransform& buy = PopupLayout::Placed("buttonBuy", rect, {0.5f, 0.12f}, {230.f, 84.f});
    cell->buttonBuy = &PopupLayout::MakeButton(buy, "Art/Home/Shop/BtnBuy");
    // The ad icon and the price are children of the button, so they move and hide with it.
    RectTransform& ads = PopupLayout::Placed("IconAds", buy, {0.16f, 0.5f}, {56.f, 56.f});
    PopupLayout::Sprite(ads, "Art/Home/Shop/AdsIcon").SetRaycastTarget(false);
    cell->IconAds = &ads.gameObject();
    RectTransform& price = PopupLayout::Placed("txtPrice", buy, {0.55f, 0.5f}, {170.f, 70.f});
    cell->txtPrice = &PopupLayout::Label(price, 40, "");

    RectTransform& tick = PopupLayout::Placed("Tick", rect, {0.5f, 0.64f}, {150.f, 150.f});
    PopupLayout::Sprite(tick, "Art/Home/Shop/Tick").SetRaycastTarget(false);
    cell->Tick = &tick.gameObject();
    // A new cell starts unticked; the tick has to be switched on explicitly.
    tick.gameObject().SetActive(false);
    // The 1.05 anchor puts the centre 13.5 past the right edge of the 270 wide cell, about the
    // middle of the 26 gap before the next one.
    RectTransform& next = PopupLayout::Placed("IconNext", rect, {1.05f, 0.64f}, {44.f, 60.f});
    PopupLayout::Sprite(next, "Art/Home/Shop/Next").SetRaycastTarget(false);
    cell->IconNext = &next.gameObject();
});

} // namespace
