/*
 * Registers two templates, the collection popup and the cell it is filled with. The popup's
 * template lays out the frame, tabs and empty grid and passes PopupCollection the gun lists, the
 * tab sprites and the name of the cell template. The cell's template wires up a CellCollection in
 * its locked look, with no gun or amount, and CellCollection::SetUp supplies those later.
 */
#include "home/HomeColors.h"
#include "home/shop/CellCollection.h"
#include "home/shop/PopupCollection.h"
#include "home/workshop/GunTable.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::RectTransform;

engine::TemplateRegistration collectionTemplate("PopupCollection", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupCollection>();
    popup->popupID = PopupID::PopupCollection;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    popup->guns = GunTable::Instance().guns;
    popup->ExtraGuns = GunTable::Instance().listExtraGun;
    // The popup gets a template name, not an object. The same constant registers the cell below,
    // so the two cannot drift apart.
    popup->prefabCellGuns = CellCollection::kTemplate;
    popup->btnOn = engine::SpriteLibrary::Get("Art/Home/Shop/TabOn");
    popup->btnOff = engine::SpriteLibrary::Get("Art/Home/Shop/TabOff");

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1640.f, 940.f});
    PopupLayout::Sprite(panel, "Art/Home/Shop/Panel");
    RectTransform& header = PopupLayout::Placed("Header", panel, {0.5f, 0.93f}, {1640.f, 130.f});
    PopupLayout::Sprite(header, "Art/Home/Shop/Header");
    PopupLayout::Label(PopupLayout::Stretched("txtTitle", header), 72, "COLLECTION");

    // Both tabs are built with the off sprite. The popup holds btnOn and btnOff to mark whichever
    // is open.
    RectTransform& main = PopupLayout::Placed("btnClickSungChinh", panel, {0.35f, 0.8f}, {380.f, 96.f});
    popup->btnClickSungChinh = &PopupLayout::MakeButton(main, "Art/Home/Shop/TabOff", "MAIN GUNS");
    RectTransform& extra = PopupLayout::Placed("btnClickSungPhu", panel, {0.65f, 0.8f}, {380.f, 96.f});
    popup->btnClickSungPhu = &PopupLayout::MakeButton(extra, "Art/Home/Shop/TabOff", "EXTRA GUNS");

    // Holds two rows of three: 3 * 490 + 2 * 30 = 1530 of the 1540 width and 2 * 300 + 30 = 630 of
    // the 640 height. A third row needs 960 and would leave the group's rect.
    RectTransform& group = PopupLayout::Placed("gunGroup", panel, {0.5f, 0.38f}, {1540.f, 640.f});
    auto* grid = group.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({490.f, 300.f});
    grid->SetSpacing({30.f, 30.f});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    popup->gunGroup = &group;

    RectTransform& close = PopupLayout::Placed("btnClose", panel, {0.975f, 0.95f}, {110.f, 110.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Shop/Close");
});

engine::TemplateRegistration cellTemplate(CellCollection::kTemplate, [](engine::GameObject& root) {
    // The root needs its RectTransform before anything else, as every part below is placed
    // relative to it.
    auto& rect = *root.AddComponent<RectTransform>();
    // The same size as the grid's cells. Keep the two equal, because the anchors below are
    // fractions of it.
    rect.SetSizeDelta({490.f, 300.f});
    auto* cell = root.AddComponent<CellCollection>();
    // SetUp chooses between each pair by whether the gun is owned. The locked versions are also
    // what the cell shows until then.
    cell->bgUnlockTrue = engine::SpriteLibrary::Get("Art/Home/Shop/CollectionOwned");
    cell->bgUnlockFalse = engine::SpriteLibrary::Get("Art/Home/Shop/CollectionLocked");
    cell->claimOn = engine::SpriteLibrary::Get("Art/Home/Shop/BtnClaim");
    cell->claimOff = engine::SpriteLibrary::Get("Art/Home/Shop/BtnClaimOff");

    RectTransform& bg = PopupLayout::Stretched("bgr", rect);
    cell->bgr = &PopupLayout::Sprite(bg, "Art/Home/Shop/CollectionLocked");
    cell->bgr->SetRaycastTarget(false);
    RectTransform& icon = PopupLayout::Placed("icon", rect, {0.5f, 0.64f}, {300.f, 150.f});
    // Added without a sprite, as the picture depends on the gun.
    cell->icon = icon.gameObject().AddComponent<engine::Image>();
    cell->icon->SetRaycastTarget(false);

    // The reward row, spaced for the largest gold ("12000") and clear of the cell's rounded edge.
    RectTransform& reward = PopupLayout::Placed("txtReward", rect, {0.165f, 0.16f}, {140.f, 50.f});
    cell->txtReward = &PopupLayout::Label(reward, 26, "REWARD");
    RectTransform& coin = PopupLayout::Placed("imgcoin", rect, {0.34f, 0.16f}, {50.f, 50.f});
    cell->imgcoin = &PopupLayout::Sprite(coin, "Art/Home/Shop/Coin");
    cell->imgcoin->SetRaycastTarget(false);
    // Centred at 0.53 * 490, about 260, this box runs from 190 to 330. The claim button, centred
    // near 412 and 150 wide, begins at about 337, so there is almost no room to widen the amount.
    RectTransform& amount = PopupLayout::Placed("txtCoin", rect, {0.53f, 0.16f}, {140.f, 56.f});
    cell->txtCoin = &PopupLayout::Label(amount, 40, "");
    cell->txtCoin->SetColor(HomeColors::gold);

    RectTransform& claim = PopupLayout::Placed("btnClame", rect, {0.84f, 0.16f}, {150.f, 70.f});
    cell->btnClame = &PopupLayout::MakeButton(claim, "Art/Home/Shop/BtnClaimOff");
    PopupLayout::Label(PopupLayout::Stretched("Text", claim), 32, "CLAIM");
    // Shares the claim button's horizontal anchor because it takes that button's place: claiming
    // hides the button and shows the tick.
    RectTransform& tick = PopupLayout::Placed("objTick", rect, {0.84f, 0.2f}, {100.f, 100.f});
    PopupLayout::Sprite(tick, "Art/Home/Shop/Tick").SetRaycastTarget(false);
    cell->objTick = &tick.gameObject();
    tick.gameObject().SetActive(false);
});

} // namespace
