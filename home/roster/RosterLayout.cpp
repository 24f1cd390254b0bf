/*
 * Builds the heroes tab and the new-hero notice in code, under a panel the caller supplies. Small
 * helpers place a rect, dress it and return a reference, which the two public builders store in
 * the fields of GroupSkinUI and NewSkinUnlockPop, so those components can drive the widgets
 * without looking them up. Loop indices are cast straight to enum values, so the order of the name
 * arrays matters. Both roots are returned inactive, and the caller has to activate them.
 */
#include "home/carupgrade/GarageLayout.h"
#include "home/evolve/EvolvePopup.h"
#include "home/roster/GroupSkinUI.h"
#include "home/roster/IconHero.h"
#include "home/roster/ItemStatsBot.h"
#include "home/roster/NewSkinUnlockPop.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// Where the tab's stat bars sit: under the car, left of the tab.
constexpr Vector2 kStatsAt{-853.f, -395.f};

// The label sits 22 above the centre so that a price line fits below it. PriceIcon and PriceText
// both use -26, which keeps icon and number on one line.
engine::Button& DetailButton(RectTransform& parent, const char* name, Vector2 at, const char* sprite,
                             const char* label) {
    RectTransform& rect = PopupLayout::Placed(name, parent, {0.5f, 0.5f}, {340.f, 120.f});
    rect.SetAnchoredPosition(at);
    engine::Button& button = PopupLayout::MakeButton(rect, sprite);
    GarageLayout::Text(rect, "txtLabel", {0.5f, 0.5f}, {0.f, 22.f}, {320.f, 50.f}, 38, false).SetText(label);
    return button;
}

engine::Image& PriceIcon(RectTransform& button, const char* sprite) {
    RectTransform& icon = PopupLayout::Placed("iconPrice", button, {0.5f, 0.5f}, {44.f, 44.f});
    icon.SetAnchoredPosition({-60.f, -26.f});
    engine::Image& image = PopupLayout::Sprite(icon, sprite);
    // With raycasts off, the icon does not take the click meant for the button beneath it.
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& PriceText(RectTransform& button, const char* name) {
    return GarageLayout::Text(button, name, {0.5f, 0.5f}, {24.f, -26.f}, {180.f, 46.f}, 34, false);
}

void SlotButtons(GroupSkinUI& tab, RectTransform& rect) {
    // Position in these arrays is the slot's identity: the same index picks the name, the icon,
    // the TypeBot value and the entries in slotButtons and focus. Reordering one array alone would
    // show one hero and select another.
    const char* names[4] = {"PlayerBtn", "Bot1Btn", "Bot2Btn", "Bot3Btn"};
    const char* icons[4] = {"main", "char_blue", "char_deadpool", "char_minion"};
    for (int i = 0; i < 4; ++i) {
        RectTransform& slot = PopupLayout::Placed(names[i], rect, {0.5f, 0.5f}, {130.f, 130.f});
        // Gives x = -270, -90, 90 and 270, a row centred on the tab. Slots are 130 wide at a step
        // of 180, which leaves gaps of 50.
        slot.SetAnchoredPosition({-270.f + 180.f * static_cast<float>(i), 280.f});
        tab.slotButtons[static_cast<size_t>(i)] =
            &PopupLayout::MakeButton(slot, "Art/Home/Garage/SlotButton");
        RectTransform& icon = PopupLayout::Placed("icon", slot, {0.5f, 0.5f}, {104.f, 104.f});
        icon.SetAnchoredPosition({0.f, 4.f});
        auto* iconHero = icon.gameObject().AddComponent<IconHero>();
        iconHero->typeBot = static_cast<TypeBot>(i);
        iconHero->icon = &PopupLayout::Sprite(icon, std::string("Art/IconBot/") + icons[i]);
        iconHero->icon->SetRaycastTarget(false);
        // At 156 against the slot's 130, the frame reaches 13 past each side. It starts hidden,
        // and the tab keeps its game object so that it can be switched on for the selected slot.
        RectTransform& focus = PopupLayout::Placed("focus", slot, {0.5f, 0.5f}, {156.f, 156.f});
        PopupLayout::Sprite(focus, "Art/Home/Garage/SlotFocus").SetRaycastTarget(false);
        focus.gameObject().SetActive(false);
        tab.focus[static_cast<size_t>(i)] = &focus.gameObject();
    }
}

// The bars are children of the tab's rect, so they show and hide with it although they lie outside
// it: the group spans x from -1283 to -423, while the 760 wide tab begins at -380.
void StatBars(RectTransform& rect) {
    RectTransform& group = PopupLayout::Placed("groupStatsBot", rect, {0.5f, 0.5f}, {860.f, 110.f});
    group.SetAnchoredPosition(kStatsAt);
    const char* labels[3] = {"LEVEL", "DAMAGE", "CRIT"};
    const char* names[3] = {"Level", "Damage", "Crit"};
    for (int i = 0; i < 3; ++i) {
        RectTransform& row = PopupLayout::Placed(names[i], group, {0.5f, 0.5f}, {270.f, 110.f});
        // Gives x = -290, 0 and 290. Rows 270 wide leave gaps of 20 and take 850 of the group's
        // 860.
        row.SetAnchoredPosition({-290.f + 290.f * static_cast<float>(i), 0.f});
        GarageLayout::Text(row, "txtName", {0.f, 1.f}, {70.f, -22.f}, {140.f, 44.f}, 30, true)
            .SetText(labels[i]);
        auto* stat = row.gameObject().AddComponent<ItemStatsBot>();
        // The row index becomes the TypeStatsBot value, so labels and names must stay in that
        // enum's order.
        stat->typeStats = static_cast<TypeStatsBot>(i);
        stat->value = &GarageLayout::Text(row, "value", {1.f, 1.f}, {-60.f, -22.f}, {120.f, 44.f}, 32, true);
        stat->slider =
            &GarageLayout::Bar(row, "slider", {0.5f, 0.f}, {0.f, 30.f}, 260.f, "Art/Home/Garage/BarFill");
    }
}

} // namespace

GroupSkinUI& GarageLayout::HeroesTab(RectTransform& panel) {
    RectTransform& rect = PopupLayout::Placed("GroupSkinUI", panel, {0.765f, 0.5f}, {760.f, 800.f});
    auto* tab = rect.gameObject().AddComponent<GroupSkinUI>();
    SlotButtons(*tab, rect);

    // Sized for two full rows of three: 3 * 170 + 2 * 24 = 558 of the 560 width, and 2 * 185 + 16
    // = 386, exactly the height. A third row would run out of the rect towards the buttons, so
    // change cell size, spacing and rect together.
    RectTransform& cells = PopupLayout::Placed("groupSkin", rect, {0.5f, 0.5f}, {560.f, 386.f});
    cells.SetAnchoredPosition({0.f, 7.f});
    auto* grid = cells.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({170.f, 185.f});
    grid->SetSpacing({24.f, 16.f});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    tab->groupSkin = &cells;

    tab->nameHero = &Text(rect, "nameHero", {0.5f, 0.5f}, {0.f, -228.f}, {600.f, 64.f}, 50, true);

    // Level up and evolve stand side by side at -185 and 185, each 340 wide, with 30 between them.
    // The unlock, equip and equipped buttons share the centre and overlap both, so the tab must
    // show either the pair or one of the three.
    tab->levelUp = &DetailButton(rect, "levelUp", {-185.f, -350.f}, "Art/Home/Garage/BtnUpgrade", "LEVEL UP");
    // The cast relies on the button sitting on the RectTransform that DetailButton placed.
    auto& levelRect = static_cast<RectTransform&>(tab->levelUp->transform());
    PriceIcon(levelRect, "Art/Items/Gold");
    tab->goldNeedToUp = &PriceText(levelRect, "goldNeedToUp");
    tab->lockButtonLvUp =
        &DetailButton(rect, "lockButtonLvUp", {185.f, -350.f}, "Art/Home/Garage/BtnEvolve", "EVOLVE");
    auto& evolveRect = static_cast<RectTransform&>(tab->lockButtonLvUp->transform());
    PriceIcon(evolveRect, "Art/Items/Evolve");
    tab->evolvePrice = &PriceText(evolveRect, "evolvePrice");
    tab->unlockSkin =
        &DetailButton(rect, "unlockSkin", {0.f, -350.f}, "Art/Home/Garage/BtnUpgrade", "UNLOCK");
    auto& unlockRect = static_cast<RectTransform&>(tab->unlockSkin->transform());
    // The unlock price can be shown in gold or in ads, so both sprites are kept along with the
    // icon that displays them. The other two price icons are not stored, as their sprite is fixed
    // here.
    tab->spriteIcon = {engine::SpriteLibrary::Get("Art/Items/Gold"),
                       engine::SpriteLibrary::Get("Art/Items/Ads")};
    tab->iconPrice = &PriceIcon(unlockRect, "Art/Items/Gold");
    tab->price = &PriceText(unlockRect, "price");
    tab->equipBtn = &DetailButton(rect, "equipBtn", {0.f, -350.f}, "Art/Home/Garage/BtnUpgrade", "EQUIP");
    tab->equipedBtn = &DetailButton(rect, "equipedBtn", {0.f, -350.f}, "Art/Home/Garage/BtnGrey", "EQUIPPED");
    // Nothing is known about the selected hero yet, so all five start hidden and the tab has to
    // activate the ones that apply.
    for (engine::Button* button : {tab->levelUp.get(), tab->lockButtonLvUp.get(), tab->unlockSkin.get(),
                                   tab->equipBtn.get(), tab->equipedBtn.get()})
        button->gameObject().SetActive(false);

    StatBars(rect);
    // The evolve popup is given the whole panel instead of the tab's rect, so its layout is not
    // tied to the tab's 760 by 800 area.
    tab->evolvePopup = &EvolvePanel(panel);
    rect.gameObject().SetActive(false);
    return *tab;
}

NewSkinUnlockPop& GarageLayout::UnlockNotice(RectTransform& panel) {
    RectTransform& dim = PopupLayout::Stretched("unlockPop", panel);
    PopupLayout::Sprite(dim, "UI/Popup/Dim");
    auto* notice = dim.gameObject().AddComponent<NewSkinUnlockPop>();
    RectTransform& card = PopupLayout::Placed("Card", dim, {0.5f, 0.5f}, {520.f, 640.f});
    PopupLayout::Sprite(card, "Art/Home/Garage/Card");
    Text(card, "txtTitle", {0.5f, 1.f}, {0.f, -50.f}, {480.f, 70.f}, 52, true).SetText("NEW HERO!");
    // Burst and icon share an anchor and an offset, so the 120 icon is centred on the 300 burst.
    // Move both together.
    RectTransform& burst = PopupLayout::Placed("burst", card, {0.5f, 1.f}, {300.f, 300.f});
    burst.SetAnchoredPosition({0.f, -200.f});
    PopupLayout::Sprite(burst, "Art/Home/Notices/Burst").SetRaycastTarget(false);
    RectTransform& icon = PopupLayout::Placed("icon", card, {0.5f, 1.f}, {120.f, 120.f});
    icon.SetAnchoredPosition({0.f, -200.f});
    // A starting sprite and size only: NewSkinUnlockPop::SetUp replaces the sprite with the hero's
    // and then resizes the image to it.
    notice->icon = &PopupLayout::Sprite(icon, "Art/IconBot/main");
    notice->icon->SetRaycastTarget(false);
    RectTransform& slot = PopupLayout::Placed("slotUp", card, {0.5f, 0.5f}, {480.f, 80.f});
    slot.SetAnchoredPosition({0.f, -90.f});
    PopupLayout::Sprite(slot, "Art/Home/Garage/StatRow").SetRaycastTarget(false);
    Text(slot, "txtSlot", {0.5f, 0.5f}, {0.f, 0.f}, {460.f, 70.f}, 38, true).SetText("NEW BOT SLOT!");
    notice->slotUp = &slot.gameObject();
    RectTransform& ok = PopupLayout::Placed("btnClose", card, {0.5f, 0.f}, {300.f, 110.f});
    ok.SetAnchoredPosition({0.f, 90.f});
    notice->btnClose = &PopupLayout::MakeButton(ok, "Art/Home/Garage/BtnUpgrade", "OK");
    // Hidden once every field is filled. Activating it later runs OnEnable with btnClose already
    // set, which is when the OK button gets its listener.
    dim.gameObject().SetActive(false);
    return *notice;
}
