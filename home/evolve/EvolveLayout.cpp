/*
 * Builds the evolve panel in code and hands the finished EvolvePopup back to the caller.
 * EvolvePanel lays out three hero cards through View, then a bottom row with the material price,
 * the two pay buttons and the top-stage button, storing each widget the popup drives in its field.
 * Cards and buttons that exclude each other share the same space, and EvolvePopup::SetUp decides
 * which of them show. The panel is left inactive until SetUp turns it on.
 */
#include "home/carupgrade/GarageLayout.h"
#include "home/evolve/EvolveGroupChar.h"
#include "home/evolve/EvolvePopup.h"
#include "home/roster/BotUI.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr float kFigureScale = 110.f;

// Builds one hero card. The two flags are stored on the view for EvolveGroupChar::SetUp and also
// decide which extra widgets exist: raise texts for the preview, bars for the finished hero. The
// fields for the others stay empty, which the view's helpers accept.
EvolveGroupChar& View(RectTransform& parent, const char* name, Vector2 at, bool isNew, bool isMax) {
    RectTransform& card = PopupLayout::Placed(name, parent, {0.5f, 0.5f}, {520.f, 640.f});
    card.SetAnchoredPosition(at);
    PopupLayout::Sprite(card, "Art/Home/Garage/Card");
    auto* view = card.gameObject().AddComponent<EvolveGroupChar>();
    view->isNewChar = isNew;
    view->isCharMax = isMax;
    view->nameHero =
        &GarageLayout::Text(card, "nameHero", {0.5f, 1.f}, {0.f, -50.f}, {460.f, 60.f}, 40, true);
    // An empty anchor for the figure, so its position on the card is set apart from its scale.
    RectTransform& stage = PopupLayout::Placed("figure", card, {0.5f, 1.f}, {0.f, 0.f});
    stage.SetAnchoredPosition({0.f, -300.f});
    view->botUI = &GarageLayout::Figure(stage, "botUI", {0.f, 0.f}, kFigureScale);
    for (int j = 0; j < 5; ++j) {
        RectTransform& star =
            PopupLayout::Placed("star" + std::to_string(j + 1), card, {0.5f, 1.f}, {46.f, 46.f});
        // Centres the row of five: j from 0 to 4 gives x of -100, -50, 0, 50 and 100, leaving 4
        // units between stars 46 wide.
        star.SetAnchoredPosition({(static_cast<float>(j) - 2.f) * 50.f, -350.f});
        PopupLayout::Sprite(star, "Art/Home/Garage/Star").SetRaycastTarget(false);
        // Added from left to right, because SetStar lights them by index.
        view->stars.emplace_back(&star.gameObject());
    }
    // The stat lines step down by 60, at -410, -470 and -530. The bars of the finished card sit 30
    // below each of them, so moving a line means moving its bar as well.
    view->level = &GarageLayout::Text(card, "level", {0.5f, 1.f}, {0.f, -410.f}, {460.f, 50.f}, 36, true);
    view->damage = &GarageLayout::Text(card, "damage", {0.5f, 1.f}, {-40.f, -470.f}, {300.f, 50.f}, 36, true);
    view->crit = &GarageLayout::Text(card, "crit", {0.5f, 1.f}, {-40.f, -530.f}, {300.f, 50.f}, 36, true);
    // These captions never change, so no reference to them is kept.
    GarageLayout::Text(card, "txtDamage", {0.f, 1.f}, {90.f, -470.f}, {160.f, 50.f}, 30, true)
        .SetText("DAMAGE");
    GarageLayout::Text(card, "txtCrit", {0.f, 1.f}, {90.f, -530.f}, {160.f, 50.f}, 30, true).SetText("CRIT");
    if (isNew) {
        view->textDamageUp =
            &GarageLayout::Text(card, "textDamageUp", {1.f, 1.f}, {-80.f, -470.f}, {140.f, 50.f}, 34, true);
        // The channels are 95, 173 and 86 out of 255, a green of about 0.37, 0.68 and 0.34 that
        // sets the raise apart from the stat itself.
        view->textDamageUp->SetColor({0x5f / 255.f, 0xad / 255.f, 0x56 / 255.f, 1.f});
        view->textCritUp =
            &GarageLayout::Text(card, "textCritUp", {1.f, 1.f}, {-80.f, -530.f}, {140.f, 50.f}, 34, true);
        view->textCritUp->SetColor({0x5f / 255.f, 0xad / 255.f, 0x56 / 255.f, 1.f});
    }
    if (isMax) {
        view->levelSlider = &GarageLayout::Bar(card, "levelSlider", {0.5f, 1.f}, {0.f, -440.f}, 440.f,
                                               "Art/Home/Garage/BarFillGold");
        view->atkSlider = &GarageLayout::Bar(card, "atkSlider", {0.5f, 1.f}, {0.f, -500.f}, 440.f,
                                             "Art/Home/Garage/BarFill");
        view->critSlider = &GarageLayout::Bar(card, "critSlider", {0.5f, 1.f}, {0.f, -560.f}, 440.f,
                                              "Art/Home/Garage/BarFill");
    }
    return *view;
}

// Makes a button with its label above the middle, leaving the lower half free for the price or ad
// count that the caller adds.
engine::Button& PayButton(RectTransform& parent, const char* name, Vector2 at, const char* sprite,
                          const char* label) {
    RectTransform& rect = PopupLayout::Placed(name, parent, {0.5f, 0.f}, {360.f, 120.f});
    rect.SetAnchoredPosition(at);
    engine::Button& button = PopupLayout::MakeButton(rect, sprite);
    GarageLayout::Text(rect, "txtLabel", {0.5f, 0.5f}, {0.f, 22.f}, {340.f, 50.f}, 38, false).SetText(label);
    return button;
}

} // namespace

EvolvePopup& GarageLayout::EvolvePanel(RectTransform& panel) {
    RectTransform& rect = PopupLayout::Stretched("EvolvePopup", panel);
    PopupLayout::Sprite(rect, "Art/Home/Garage/Panel");
    auto* evolve = rect.gameObject().AddComponent<EvolvePopup>();
    Text(rect, "txtTitle", {0.5f, 1.f}, {0.f, -62.f}, {700.f, 100.f}, 64, false).SetText("EVOLVE");
    RectTransform& close = PopupLayout::Placed("btnClose", rect, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-70.f, -66.f});
    evolve->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Garage/Close");

    // The cards are 520 wide and their positions 660 apart, which leaves a gap of 140 for the
    // arrow of 120. The finished hero's card takes the middle and would overlap both, so it must
    // not show together with them.
    evolve->groupCurrentChar = &View(rect, "groupCurrentChar", {-330.f, 15.f}, false, false);
    evolve->groupNewChar = &View(rect, "groupNewChar", {330.f, 15.f}, true, false);
    evolve->groupCharMax = &View(rect, "groupCharMax", {0.f, 15.f}, false, true);
    RectTransform& arrow = PopupLayout::Placed("arrow", rect, {0.5f, 0.5f}, {120.f, 90.f});
    arrow.SetAnchoredPosition({0.f, 15.f});
    PopupLayout::Sprite(arrow, "Art/Home/Garage/Arrow").SetRaycastTarget(false);
    evolve->arrow = &arrow.gameObject();

    RectTransform& price = PopupLayout::Placed("sliderPrice", rect, {0.f, 0.f}, {440.f, 120.f});
    price.SetAnchoredPosition({300.f, 92.f});
    // The whole group is kept as one object, so hiding it takes the icon, bar and count along.
    evolve->sliderPrice = &price.gameObject();
    RectTransform& icon = PopupLayout::Placed("iconEvolve", price, {0.f, 0.5f}, {80.f, 80.f});
    icon.SetAnchoredPosition({40.f, 0.f});
    evolve->iconEvolve = &PopupLayout::Sprite(icon, "Art/Items/Evolve");
    evolve->itemDotPhaSlider =
        &Bar(price, "itemDotPhaSlider", {0.5f, 0.5f}, {50.f, -16.f}, 320.f, "Art/Home/Garage/BarFill");
    evolve->itemDotPha = &Text(price, "itemDotPha", {0.5f, 0.5f}, {50.f, 26.f}, {320.f, 46.f}, 34, true);

    evolve->evolveByGoldBtn =
        &PayButton(rect, "evolveByGoldBtn", {90.f, 92.f}, "Art/Home/Garage/BtnEvolve", "EVOLVE");
    // The cast holds because PayButton builds the button on a RectTransform.
    auto& goldRect = static_cast<RectTransform&>(evolve->evolveByGoldBtn->transform());
    RectTransform& coin = PopupLayout::Placed("iconGold", goldRect, {0.5f, 0.5f}, {44.f, 44.f});
    coin.SetAnchoredPosition({-60.f, -26.f});
    // The coin lies over the button, so it is kept from catching the taps meant for it.
    PopupLayout::Sprite(coin, "Art/Items/Gold").SetRaycastTarget(false);
    evolve->priceGold = &Text(goldRect, "priceGold", {0.5f, 0.5f}, {24.f, -26.f}, {180.f, 46.f}, 34, false);

    // The two pay buttons are 360 wide and stand 410 apart, leaving 50 between them.
    evolve->evolveByAdsBtn =
        &PayButton(rect, "evolveByAdsBtn", {500.f, 92.f}, "Art/Home/Garage/BtnAds", "FREE");
    auto& adsRect = static_cast<RectTransform&>(evolve->evolveByAdsBtn->transform());
    RectTransform& ad = PopupLayout::Placed("iconAds", adsRect, {0.5f, 0.5f}, {44.f, 44.f});
    ad.SetAnchoredPosition({-60.f, -26.f});
    PopupLayout::Sprite(ad, "Art/Items/Ads").SetRaycastTarget(false);
    evolve->amountAds = &Text(adsRect, "amountAds", {0.5f, 0.5f}, {24.f, -26.f}, {180.f, 46.f}, 34, false);
    // Placed 72 above the button's middle, beyond its half height of 60, so the ad progress sits
    // over the top edge and clear of the label.
    evolve->sliderAds =
        &Bar(adsRect, "sliderAds", {0.5f, 0.5f}, {0.f, 72.f}, 300.f, "Art/Home/Garage/BarFillGold");

    RectTransform& max = PopupLayout::Placed("maxBtn", rect, {0.5f, 0.f}, {420.f, 130.f});
    // Stands in the same row as the pay buttons and overlaps them, as it replaces them at the last
    // stage.
    max.SetAnchoredPosition({0.f, 92.f});
    evolve->maxBtn = &PopupLayout::MakeButton(max, "Art/Home/Garage/Max");
    Text(max, "txtMax", {0.5f, 0.5f}, {0.f, 4.f}, {380.f, 80.f}, 44, true).SetText("MAX STAGE");
    // Hidden only after the fields are set, so that the popup has its buttons when SetUp shows it
    // and OnEnable binds them.
    rect.gameObject().SetActive(false);
    return *evolve;
}
