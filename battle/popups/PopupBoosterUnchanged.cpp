/*
 * Builds the popup that lists the "unchanged" boosters as a grid of cards. The registered builder
 * lays out the panel, title and close button, asks BoosterManager for the cards and passes each
 * one with its index to Cell. Cell places the card and wires its background, icon, ad button and
 * tick into a BoosterUnchangedButton.
 */
#include "battle/popups/PopupBoosterUnchanged.h"

#include "battle/boosters/BoosterManager.h"
#include "battle/boosters/BoosterUnchangedButton.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr int kColumns = 3;

// The parsed colour is dereferenced without a test, so the text has to be a valid hex colour.
engine::Text& Label(engine::RectTransform& rect, int size, std::string text, const char* color) {
    engine::Text& label = PopupLayout::Label(rect, size, std::move(text));
    label.SetColor(*engine::Color::FromHex(color));
    return label;
}

void Cell(engine::RectTransform& grid, const Booster& card, int index) {
    // Cards fill the rows from left to right: index 4 is column 1, row 1, which gives the anchor
    // (1.5 / 3, 0.75 - 0.5), or (0.5, 0.25). Two rows fit; index 6 would land at y = -0.25, below
    // the grid.
    const int column = index % kColumns;
    const int row = index / kColumns;
    engine::RectTransform& rect = PopupLayout::Placed(
        "cell_" + std::string(ToString(card.booster)), grid,
        {(0.5f + static_cast<float>(column)) / kColumns, 0.75f - 0.5f * static_cast<float>(row)},
        {340.f, 270.f});
    auto* cell = rect.gameObject().AddComponent<BoosterUnchangedButton>();
    cell->booster = card;
    cell->bgBoosterTrue = "Art/Boosters/cell_owned";
    cell->bgBoosterFalse = "Art/Boosters/cell";
    // One icon serves both states, so only the backgrounds differ between them.
    cell->sprIconTrue = cell->sprIconFalse = card.icon;
    cell->bg = &PopupLayout::Sprite(rect, cell->bgBoosterFalse);
    cell->imgIcon =
        &PopupLayout::Sprite(PopupLayout::Placed("imgIcon", rect, {0.28f, 0.6f}, {130.f, 130.f}), card.icon);
    Label(PopupLayout::Placed("name", rect, {0.72f, 0.74f}, {170.f, 60.f}), 24, card.nameBooster, "#293241");
    Label(PopupLayout::Placed("text", rect, {0.72f, 0.5f}, {170.f, 60.f}), 18, card.typeBooster, "#3d5a80");
    engine::RectTransform& ads = PopupLayout::Placed("viewAdsBtn", rect, {0.5f, 0.17f}, {240.f, 86.f});
    cell->viewAdsBtn = &PopupLayout::MakeButton(ads, "UI/ButtonAds", "GET");
    // The tick takes the same spot as the ad button, so it starts hidden to leave the button
    // clear.
    engine::RectTransform& tick = PopupLayout::Placed("tickIcon", rect, {0.5f, 0.17f}, {80.f, 80.f});
    PopupLayout::Sprite(tick, "Art/Boosters/tick");
    cell->tickIcon = &tick.gameObject();
    tick.gameObject().SetActive(false);
}

engine::TemplateRegistration listTemplate("PopupBoosterUnchanged", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupBoosterUnchanged>();
    popup->popupID = PopupID::PopupBoosterUnchanged;
    popup->isPause = true;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    engine::RectTransform& panel =
        PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1200.f, 780.f});
    PopupLayout::Sprite(panel, "UI/Popup/Panel");
    Label(PopupLayout::Placed("Title", panel, {0.5f, 0.92f}, {700.f, 80.f}), 56, "BOOSTERS", "#f4c542");
    // A third of 1110 is 370 and half of 600 is 300, so cells of 340 by 270 keep a gap of 30 both
    // ways.
    engine::RectTransform& grid = PopupLayout::Placed("Cells", panel, {0.5f, 0.44f}, {1110.f, 600.f});
    const std::vector<Booster> cards = BoosterManager::CardList("unchanged");
    // The order of the list decides each card's place in the grid.
    for (std::size_t i = 0; i < cards.size(); ++i)
        Cell(grid, cards[i], static_cast<int>(i));
    engine::RectTransform& close = PopupLayout::Placed("btnClose", panel, {0.96f, 0.93f}, {90.f, 90.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "UI/Popup/BtnClose");
});

} // namespace
