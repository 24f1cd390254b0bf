/*
 * Builds the workshop's screen objects in code: the popup, the gun cells of its list and the strip
 * of gun slots, each registered as a named template. The popup's builder adds InventoryManager and
 * GunInforUI, fills in the references they work with and builds the slot strip inside itself by
 * name. Cells are made later, when InventoryManager refills its list through gunButtonPrefab. What
 * depends on the chosen gun is left to the components' own SetUp methods.
 */
#include "home/HomeColors.h"
#include "home/workshop/GunButton.h"
#include "home/workshop/GunButtonInventory.h"
#include "home/workshop/GunInforUI.h"
#include "home/workshop/GunTable.h"
#include "home/workshop/InventoryManager.h"
#include "home/workshop/InventoryPanel.h"
#include "home/workshop/PieceGun.h"
#include "profile/tables/TableJson.h"

#include "framework/popup/PopupLayout.h"
#include "framework/utils/SpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>

namespace {

using engine::RectTransform;

engine::Text& DarkLabel(RectTransform& rect, int size, std::string text) {
    engine::Text& label = PopupLayout::Label(rect, size, std::move(text));
    label.SetColor(HomeColors::slate);
    return label;
}

// Fills rect with the panel's parts and stores the ones that change later in info, which reaches
// them only through those fields. GunInforUI's methods skip a field that is null.
void BuildInfoPanel(GunInforUI& info, RectTransform& rect) {
    PopupLayout::Sprite(rect, "Art/Home/Workshop/InfoPanel");
    RectTransform& name = PopupLayout::Placed("nameGun", rect, {0.5f, 0.93f}, {560.f, 70.f});
    info.nameGun = &PopupLayout::Label(name, 52, "");
    RectTransform& icon = PopupLayout::Placed("iconGun", rect, {0.5f, 0.76f}, {340.f, 170.f});
    info.iconGun = icon.gameObject().AddComponent<engine::Image>();
    info.iconGun->SetRaycastTarget(false);

    // The order here is the order of the rows. GunInforUI matches rows to needs by id, so a need
    // for a piece missing from this list would get no row.
    const ItemID pieces[] = {ItemID::Manh_NaoSung, ItemID::Manh_BangSung, ItemID::Manh_VoDan,
                             ItemID::Manh_LoXo, ItemID::Manh_ConOc};
    RectTransform& rows = PopupLayout::Placed("pieceGuns", rect, {0.5f, 0.42f}, {540.f, 300.f});
    auto* column = rows.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    // Five rows of 54 with four gaps of 6 take 294 of the 300 available.
    column->SetSpacing(6.f);
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    for (ItemID id : pieces) {
        RectTransform& row = PopupLayout::Placed(ToString(id), rows, {0.5f, 0.5f}, {540.f, 54.f});
        PopupLayout::Sprite(row, "Art/Home/Workshop/PieceRow").SetRaycastTarget(false);
        auto* piece = row.gameObject().AddComponent<PieceGun>();
        piece->IDManhSung = id;
        RectTransform& pieceIcon = PopupLayout::Placed("icon", row, {0.08f, 0.5f}, {46.f, 46.f});
        auto& image = *pieceIcon.gameObject().AddComponent<engine::Image>();
        image.SetSprite(SpriteManager::GetSprite(id, 0));
        image.SetRaycastTarget(false);
        RectTransform& label = PopupLayout::Placed("name", row, {0.42f, 0.5f}, {300.f, 50.f});
        // Drops the first five characters, so that text such as "Manh_LoXo" leaves "LoXo". substr
        // throws when the text is shorter than five, so an id added to the list above needs a name
        // at least that long.
        std::string text = ToString(id).substr(5);
        DarkLabel(label, 30, text);
        RectTransform& amount = PopupLayout::Placed("amountText", row, {0.8f, 0.5f}, {160.f, 50.f});
        piece->amountText = &DarkLabel(amount, 34, "");
        RectTransform& mark = PopupLayout::Placed("notEnought", row, {0.96f, 0.5f}, {40.f, 40.f});
        piece->notEnought = &PopupLayout::Sprite(mark, "Art/Home/Workshop/Short");
        piece->notEnought->SetRaycastTarget(false);
        info.pieceGuns.emplace_back(piece);
    }

    // The three buttons share one place, since GunInforUI::SetUp shows at most one of them for a
    // gun.
    RectTransform& build = PopupLayout::Placed("unlockButton", rect, {0.5f, 0.09f}, {320.f, 100.f});
    info.unlockButton = &PopupLayout::MakeButton(build, "Art/Home/Workshop/BtnBuild", "BUILD");
    RectTransform& equip = PopupLayout::Placed("equipBtn", rect, {0.5f, 0.09f}, {320.f, 100.f});
    info.equipBtn = &PopupLayout::MakeButton(equip, "Art/Home/Workshop/BtnEquip", "EQUIP");
    RectTransform& equipped = PopupLayout::Placed("equipedBtn", rect, {0.5f, 0.09f}, {320.f, 100.f});
    info.equipedBtn = &PopupLayout::MakeButton(equipped, "Art/Home/Workshop/BtnEquipped", "EQUIPPED");
    // A sign rather than an action: GunInforUI attaches no handler to it.
    info.equipedBtn->SetInteractable(false);
    RectTransform& hand = PopupLayout::Placed("TutSelect", rect, {0.88f, 0.09f}, {90.f, 90.f});
    PopupLayout::Sprite(hand, "Art/Home/Workshop/Pointer").SetRaycastTarget(false);
    info.TutSelect = &hand.gameObject();
}

// Makes a fresh record for each slot entry. It is shared because the slots and InventoryPanel's
// drag fields can then hold the same gun instead of copies.
std::shared_ptr<Gun> ReadGun(const nlohmann::json& entry) {
    auto gun = std::make_shared<Gun>();
    TableJson::Read(entry, "isUnlock", gun->isUnlock);
    TableJson::Read(entry, "typeUnlock", gun->typeUnlock);
    TableJson::Read(entry, "isHaveGun", gun->isHaveGun);
    TableJson::Read(entry, "type", gun->type);
    TableJson::Read(entry, "level", gun->level);
    return gun;
}

// Dresses the slot's own rect and stores the parts in its fields. BG keeps its raycast target
// while the pictures laid over it give theirs up, so the pointer meets the slot's background and
// not an overlay.
void BuildSlot(GunButton& slot, RectTransform& rect) {
    slot.BG = &PopupLayout::Sprite(rect, "Art/Guns/BGSungPhu");
    RectTransform& focus = PopupLayout::Stretched("focusImage", rect);
    PopupLayout::Sprite(focus, "Art/Home/Workshop/Focus").SetRaycastTarget(false);
    slot.focusImage = &focus.gameObject();
    RectTransform& icon = PopupLayout::Placed("iconGun", rect, {0.5f, 0.6f}, {150.f, 100.f});
    slot.iconGun = icon.gameObject().AddComponent<engine::Image>();
    slot.iconGun->SetRaycastTarget(false);
    // A slot shows its gun only once its set-up finds one; locked slots stay dark.
    icon.gameObject().SetActive(false);
    RectTransform& black = PopupLayout::Stretched("blackImg", rect);
    PopupLayout::Sprite(black, "UI/Popup/Dim").SetRaycastTarget(false);
    slot.blackImg = &black.gameObject();
    RectTransform& star = PopupLayout::Placed("star", rect, {0.15f, 0.85f}, {44.f, 44.f});
    PopupLayout::Sprite(star, "Art/Home/Workshop/Star").SetRaycastTarget(false);
    slot.star = &star.gameObject();
    star.gameObject().SetActive(false);
    // Inside the slot's inner frame, dark on its pale face.
    RectTransform& level = PopupLayout::Placed("level", rect, {0.5f, 0.23f}, {160.f, 40.f});
    slot.level = &PopupLayout::Label(level, 30, "");
    slot.level->SetColor(HomeColors::slate);
    RectTransform& ads = PopupLayout::Placed("watchAds", rect, {0.5f, 0.5f}, {90.f, 90.f});
    PopupLayout::Sprite(ads, "Art/Home/Shop/AdsIcon").SetRaycastTarget(false);
    slot.watchAds = &ads.gameObject();
    RectTransform& lock = PopupLayout::Placed("goldLock", rect, {0.5f, 0.5f}, {90.f, 90.f});
    PopupLayout::Sprite(lock, "Art/Home/Workshop/GoldLock").SetRaycastTarget(false);
    slot.goldLock = &lock.gameObject();
}

engine::TemplateRegistration slotPanelTemplate(InventoryPanel::kTemplate, [](engine::GameObject& root) {
    auto& rect = *root.AddComponent<RectTransform>();
    rect.SetSizeDelta({1040.f, 190.f});
    PopupLayout::Sprite(rect, "Art/Home/Workshop/SlotStrip").SetRaycastTarget(false);
    auto* panel = root.AddComponent<InventoryPanel>();
    const nlohmann::json& data = TableJson::LoadResource(InventoryPanel::kResourcePath);
    const nlohmann::json& slots = TableJson::Array(data, "gunSlots");
    // Each slot gets an equal share of the width and sits in its middle: five slots give a step of
    // 0.2 and centres at 0.1, 0.3, 0.5, 0.7 and 0.9. On the 1040 wide strip six slots of 170 still
    // fit, about 173 apart, while seven would overlap.
    const float step = slots.empty() ? 0.f : 1.f / static_cast<float>(slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        RectTransform& slotRect = PopupLayout::Placed(
            "slot" + std::to_string(i), rect, {step * (static_cast<float>(i) + 0.5f), 0.5f}, {170.f, 170.f});
        auto* slot = slotRect.gameObject().AddComponent<GunButton>();
        // The parts and the panel pointer are in place before SetUp runs, so the slot is complete
        // when it receives its gun.
        BuildSlot(*slot, slotRect);
        slot->panel = panel;
        slot->SetUp(ReadGun(slots[i]));
        panel->gunSlots.emplace_back(slot);
    }
});

engine::TemplateRegistration workshopTemplate("PopupWorkShop", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* workshop = root.AddComponent<InventoryManager>();
    workshop->popupID = PopupID::PopupWorkShop;
    workshop->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    // The cells and the info panel later hold pointers to elements of these two vectors, so they
    // are filled before a list is built and must not grow or shrink while those pointers are in
    // use.
    workshop->guns = GunTable::Instance().guns;
    workshop->listExtraGun = GunTable::Instance().listExtraGun;
    workshop->gunButtonPrefab = GunButtonInventory::kTemplate;
    workshop->tabOn = engine::SpriteLibrary::Get("Art/Home/Shop/TabOn");
    workshop->tabOff = engine::SpriteLibrary::Get("Art/Home/Shop/TabOff");

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1720.f, 1000.f});
    PopupLayout::Sprite(panel, "Art/Home/Shop/Panel");
    RectTransform& header = PopupLayout::Placed("Header", panel, {0.5f, 0.94f}, {1720.f, 120.f});
    PopupLayout::Sprite(header, "Art/Home/Shop/Header");
    PopupLayout::Label(PopupLayout::Stretched("txtTitle", header), 68, "WORKSHOP");

    // The starting looks agree with typeGunUpgrade's default, the main tab; ShowTabs swaps them
    // later.
    RectTransform& main = PopupLayout::Placed("tabSungChinhBtn", panel, {0.13f, 0.83f}, {340.f, 90.f});
    workshop->tabSungChinhBtn = &PopupLayout::MakeButton(main, "Art/Home/Shop/TabOn", "MAIN GUNS");
    RectTransform& extra = PopupLayout::Placed("tabSungPhuBtn", panel, {0.35f, 0.83f}, {340.f, 90.f});
    workshop->tabSungPhuBtn = &PopupLayout::MakeButton(extra, "Art/Home/Shop/TabOff", "EXTRA GUNS");

    RectTransform& group = PopupLayout::Placed("gunGroup", panel, {0.315f, 0.52f}, {1000.f, 520.f});
    auto* grid = group.gameObject().AddComponent<engine::GridLayoutGroup>();
    // Three columns of 315 with two gaps of 20 take 985 of the 1000 width, and two rows take 250 +
    // 20 + 250 = 520, the full height. Six guns fill the area; a seventh would begin a third row
    // outside it.
    grid->SetCellSize({315.f, 250.f});
    grid->SetSpacing({20.f, 20.f});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    workshop->gunGroup = &group;

    RectTransform& infoRect = PopupLayout::Placed("gunInfor", panel, {0.8f, 0.54f}, {600.f, 660.f});
    auto* info = infoRect.gameObject().AddComponent<GunInforUI>();
    // The info panel reads typeGunUpgrade through this link to tell main guns from extra ones;
    // without it, it treats the gun shown as a main one.
    info->inventoryManager = workshop;
    BuildInfoPanel(*info, infoRect);
    workshop->gunInfor = info;
    // The first cell of the list: where the tutorial points first.
    RectTransform& cellHand = PopupLayout::Placed("tutTam", panel, {0.2f, 0.74f}, {80.f, 80.f});
    PopupLayout::Sprite(cellHand, "Art/Home/Workshop/Pointer").SetRaycastTarget(false);
    info->tutTam.emplace_back(&cellHand.gameObject());

    engine::GameObject& slots = engine::Templates::Build(InventoryPanel::kTemplate, &panel);
    auto* slotRect = dynamic_cast<RectTransform*>(&slots.transform());
    if (slotRect) {
        // Both anchors at one point leave the strip at the size its template gave it and only
        // place it, near the panel's lower edge.
        slotRect->SetAnchorMin({0.5f, 0.1f});
        slotRect->SetAnchorMax({0.5f, 0.1f});
    }

    RectTransform& close = PopupLayout::Placed("btnClose", panel, {0.975f, 0.95f}, {110.f, 110.f});
    workshop->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Shop/Close");
});

engine::TemplateRegistration cellTemplate(GunButtonInventory::kTemplate, [](engine::GameObject& root) {
    auto& rect = *root.AddComponent<RectTransform>();
    // The same size as the grid's cells in the popup; change both together.
    rect.SetSizeDelta({315.f, 250.f});
    auto* cell = root.AddComponent<GunButtonInventory>();
    // The button is made on the cell's own rect, so the whole cell takes the tap; the focus frame
    // and the icon give up raycasts to leave it free.
    cell->button = &PopupLayout::MakeButton(rect, "Art/Home/Workshop/GunCell");
    RectTransform& focus = PopupLayout::Stretched("focus", rect);
    PopupLayout::Sprite(focus, "Art/Home/Workshop/Focus").SetRaycastTarget(false);
    cell->focus = &focus.gameObject();
    // Hidden until FirstSelect or ButtonSelect turns it on.
    focus.gameObject().SetActive(false);
    RectTransform& icon = PopupLayout::Placed("icon", rect, {0.5f, 0.56f}, {230.f, 110.f});
    cell->icon = icon.gameObject().AddComponent<engine::Image>();
    cell->icon->SetRaycastTarget(false);
    RectTransform& name = PopupLayout::Placed("nameGun", rect, {0.5f, 0.89f}, {290.f, 44.f});
    cell->nameGun = &DarkLabel(name, 34, "");
    RectTransform& status = PopupLayout::Placed("status", rect, {0.5f, 0.25f}, {290.f, 40.f});
    cell->status = &DarkLabel(status, 28, "");
    RectTransform& desc = PopupLayout::Placed("desc", rect, {0.5f, 0.1f}, {290.f, 36.f});
    cell->desc = &PopupLayout::Label(desc, 24, "");
    cell->desc->SetColor(HomeColors::rust);
});

} // namespace
