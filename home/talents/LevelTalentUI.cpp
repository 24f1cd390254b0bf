/*
 * Builds the rows of the talent tree and fills them with table data. The template creates a row
 * with four cells, and SetUp later pairs each cell with the talent at the same position, gives it
 * a running number from PopupTalent's shared counters and passes it on to ItemTalent::SetUp. Those
 * numbers are what the profile's counters are compared with, so rows must be set up once each,
 * from the top, after the counters are reset.
 */
#include "home/talents/LevelTalentUI.h"

#include "home/HomeColors.h"
#include "home/talents/ItemTalent.h"
#include "home/talents/PopupTalent.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

// Registers the name that ItemTalent passes to Invoke; the two strings must match for the delayed
// highlight to arrive.
void LevelTalentUI::Awake() {
    Item::Awake();
    RegisterInvokable("ShowHighlight", &LevelTalentUI::ShowHighlight);
}

void LevelTalentUI::ShowHighlight() {
    if (bg)
        bg->SetActive(true);
}

// Fills the row from a copy of the table's entry. The highlight is switched off before the cells
// are set up, since one of them may ask for it again.
void LevelTalentUI::SetUp(const LevelTalentData& row) {
    levelTalentData = row;
    if (levelTxt)
        levelTxt->SetText(std::to_string(row.level));
    if (bg)
        bg->SetActive(false);
    // Runs over the cells and not the data, so talents beyond the last cell are left out.
    for (std::size_t i = 0; i < itemTalents.size(); ++i) {
        ItemTalent* cell = itemTalents[i].get();
        if (!cell)
            continue;
        // A row of three talents hides its fourth cell and draws no special number, so the special
        // numbers run on without gaps.
        if (i >= row.talents.size()) {
            cell->gameObject().SetActive(false);
            continue;
        }
        cell->gameObject().SetActive(true);
        // Numbered before the cell looks at its number; the table itself stays as it was read.
        Talent talent = row.talents[i];
        // The first three slots share one counter and the fourth uses the other: from a fresh
        // start, row 1 gets 1, 2, 3 and row 2 gets 4, 5, 6, while their specials get 1 and 2. The
        // slot decides here, but InforPopup::CanUnlock goes by the talent's type, so the table has
        // to keep ReRoll and later types in the fourth slot.
        talent.indexTalent = i < TalentTableData::kNormalPerRow ? PopupTalent::indexTalent++
                                                                : PopupTalent::indexTalentSpecial++;
        cell->SetUp(talent, row.level);
    }
}

namespace {

using engine::RectTransform;

constexpr engine::Vector2 kRowSize{1400.f, 210.f};
// Distance from one cell to the next; with cells 190 wide, a gap of 100 is left for the connecting
// line.
constexpr float kCellSpacing = 290.f;

// Builds the cell for one slot, 0 to 3, and wires its widgets; texts, icon and state come later
// from ItemTalent::SetUp.
ItemTalent& Cell(LevelTalentUI& row, RectTransform& rect, int index) {
    const bool special = index == 3;
    RectTransform& cellRect =
        PopupLayout::Placed("talent" + std::to_string(index + 1), rect, {0.f, 0.5f}, {190.f, 190.f});
    // Puts the four cells at 300, 590, 880 and 1170.
    cellRect.SetAnchoredPosition({300.f + kCellSpacing * static_cast<float>(index), 0.f});
    auto* cell = cellRect.gameObject().AddComponent<ItemTalent>();
    cell->isSpecialTalent = special;
    cell->parent = &row;
    // The line leads in from the previous cell, so the first has none and its imgLine stays empty.
    // For index 1 it is placed at 300 + 290 * 0.5 = 445, midway between 300 and 590.
    if (index > 0) {
        RectTransform& line = PopupLayout::Placed("imgLine", rect, {0.f, 0.5f}, {kCellSpacing - 190.f, 18.f});
        line.SetAnchoredPosition({300.f + kCellSpacing * (static_cast<float>(index) - 0.5f), 0.f});
        cell->imgLine = &PopupLayout::Sprite(line, "Art/Home/Talents/LineGreen");
        cell->imgLine->SetRaycastTarget(false);
    }
    cell->imgYellow = engine::SpriteLibrary::Get("Art/Home/Talents/LineYellow");
    cell->imgGreen = engine::SpriteLibrary::Get("Art/Home/Talents/LineGreen");
    cell->imgOrage = engine::SpriteLibrary::Get("Art/Home/Talents/LineOrange");
    cell->sprButtonGray = engine::SpriteLibrary::Get("Art/Home/Talents/CellOwned");
    cell->sprButtonBlue = engine::SpriteLibrary::Get("Art/Home/Talents/CellLocked");
    // The sprite for the talent that is next to buy; special cells have their own.
    cell->sprButtonGold =
        engine::SpriteLibrary::Get(special ? "Art/Home/Talents/CellSpecial" : "Art/Home/Talents/CellNext");
    cell->imgButton = &PopupLayout::Sprite(cellRect, "Art/Home/Talents/CellLocked");
    cell->selectButton = cellRect.gameObject().AddComponent<engine::Button>();
    cell->selectButton->SetTargetGraphic(cell->imgButton.get());
    RectTransform& icon = PopupLayout::Placed("icon", cellRect, {0.5f, 0.58f}, {96.f, 96.f});
    cell->icon = icon.gameObject().AddComponent<engine::Image>();
    // This and the other overlays ignore raycasts, so that a tap anywhere on the cell reaches its
    // button.
    cell->icon->SetRaycastTarget(false);
    RectTransform& des = PopupLayout::Placed("txtDes", cellRect, {0.5f, 0.f}, {180.f, 50.f});
    des.SetAnchoredPosition({0.f, 32.f});
    cell->txtDes = &PopupLayout::Label(des, 34);
    cell->txtDes->SetColor(HomeColors::slate);
    // Normal cells have no name label, which is why ItemTalent::SetUp tests for it.
    if (special) {
        RectTransform& name = PopupLayout::Placed("nameSpecialTalent", cellRect, {0.5f, 1.f}, {190.f, 40.f});
        name.SetAnchoredPosition({0.f, 18.f});
        cell->nameSpecialTalent = &PopupLayout::Label(name, 30);
        cell->nameSpecialTalent->SetColor(HomeColors::slate);
    }
    RectTransform& lock = PopupLayout::Stretched("lockImage", cellRect);
    cell->lockImage = &PopupLayout::Sprite(lock, "Art/Home/Talents/OwnedShade");
    cell->lockImage->SetRaycastTarget(false);
    RectTransform& tick = PopupLayout::Placed("imgTick", cellRect, {1.f, 1.f}, {64.f, 64.f});
    tick.SetAnchoredPosition({-22.f, -22.f});
    cell->imgTick = &PopupLayout::Sprite(tick, "Art/Home/Talents/Tick");
    cell->imgTick->SetRaycastTarget(false);
    RectTransform& hint = PopupLayout::Placed("tutTalent", cellRect, {0.5f, 0.f}, {110.f, 110.f});
    hint.SetAnchoredPosition({40.f, -20.f});
    PopupLayout::Sprite(hint, "UI/Tutorial/Hand").SetRaycastTarget(false);
    cell->tutTalent = &hint.gameObject();
    hint.gameObject().SetActive(false);
    return *cell;
}

// The row's id is the one PopupTalent asks ContentPoolable for when it builds the tree.
engine::TemplateRegistration rowTemplate("levelTalentUI", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta(kRowSize);
    auto* row = root.AddComponent<LevelTalentUI>();
    row->id = ItemID::levelTalentUI;
    RectTransform& highlight = PopupLayout::Stretched("bg", *rect);
    PopupLayout::Sprite(highlight, "Art/Home/Talents/RowHighlight").SetRaycastTarget(false);
    row->bg = &highlight.gameObject();
    // Starts hidden; ShowHighlight turns it on for the row with the next normal talent.
    highlight.gameObject().SetActive(false);
    RectTransform& level = PopupLayout::Placed("levelTxt", *rect, {0.f, 0.5f}, {120.f, 120.f});
    level.SetAnchoredPosition({100.f, 0.f});
    PopupLayout::Sprite(level, "Art/Home/Talents/LevelBadge").SetRaycastTarget(false);
    row->levelTxt = &PopupLayout::Label(PopupLayout::Stretched("text", level), 52);
    // The position in itemTalents is the slot number that SetUp relies on, so the cells must be
    // added in this order.
    for (int i = 0; i < 4; ++i)
        row->itemTalents.emplace_back(&Cell(*row, *rect, i));
});

} // namespace
