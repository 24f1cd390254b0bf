/*
 * Builds the garage popup in code: the car with its gun and crew, the car tab and the tutorial
 * pointers. The template works from the panel inwards and stores what it makes in the popup and in
 * CarUI, which act on those references later. Creation order matters, because later siblings draw
 * over earlier ones and some steps use objects stored by the steps before. The GarageLayout
 * functions at the end make the small repeated parts: a figure, a bar and a text.
 */
#include "home/carupgrade/CarUI.h"
#include "home/carupgrade/GarageLayout.h"
#include "home/carupgrade/GunSkinControl.h"
#include "home/carupgrade/ItemStats.h"
#include "home/carupgrade/PopupCarUpgrade.h"
#include "home/roster/BotUI.h"
#include "home/roster/GroupSkinUI.h"
#include "home/roster/NewSkinUnlockPop.h"

#include "home/HomeColors.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// The car figure's units on screen, and its crew's seats and gun mount in the car's own units.
constexpr float kCarScale = 70.f;
// Indexed in the order bot1, bot2, bot3, player, the same as the names array in the template. At a
// scale of 70, the first seat is 182 units left of the car's origin and 287 above it.
constexpr Vector2 kSeats[4] = {{-2.6f, 4.1f}, {1.0f, 4.1f}, {2.3f, 4.1f}, {3.6f, 4.1f}};
// Lies between the first two seats, in space the crew also uses, which fits CarUI showing either
// the gun or the crew.
constexpr Vector2 kGunMount{-0.5f, 4.6f};

struct StatRow {
    Stats type;
    const char* name;
    const char* label;
};
// Listed from top to bottom as shown. The type tells the row's ItemStats which value to read,
// while name is the object's name and label the visible text.
constexpr StatRow kStatRows[] = {
    {Stats::Level, "Level", "LEVEL"}, {Stats::Damage, "Damage", "DAMAGE"}, {Stats::HP, "HP", "HP"},
    {Stats::Def, "Def", "DEFENCE"},   {Stats::Crit, "Crit", "CRIT"},       {Stats::Slot, "Slot", "BOT SLOTS"},
};

// The rectangle has no size, so every anchor inside it falls on the car's origin. Its scale lets
// children be placed in the car's own units.
engine::SkeletonGraphic& CarFigure(RectTransform& parent, const char* name) {
    RectTransform& rect = PopupLayout::Placed(name, parent, {0.5f, 0.24f}, {0.f, 0.f});
    rect.SetLocalScale({kCarScale, kCarScale, 1.f});
    auto* figure = rect.gameObject().AddComponent<engine::SkeletonGraphic>();
    figure->SetRaycastTarget(false);
    return *figure;
}

// Starts hidden and takes no raycasts, so the hand does not block a tap on the control it points
// at.
engine::GameObject& Pointer(RectTransform& parent, const char* name, Vector2 anchor, Vector2 at) {
    RectTransform& hand = PopupLayout::Placed(name, parent, anchor, {110.f, 110.f});
    hand.SetAnchoredPosition(at);
    PopupLayout::Sprite(hand, "UI/Tutorial/Hand").SetRaycastTarget(false);
    hand.gameObject().SetActive(false);
    return hand.gameObject();
}

void CarTab(PopupCarUpgrade& popup, RectTransform& panel) {
    RectTransform& stats = PopupLayout::Placed("groupStatsCar", panel, {0.765f, 0.5f}, {700.f, 620.f});
    stats.SetAnchoredPosition({0.f, 10.f});
    PopupLayout::Sprite(stats, "Art/Home/Garage/StatsBack");
    popup.groupStatsCar = &stats.gameObject();
    // Rows are centred from 250 down to -250 in steps of 100. With a height of 84 the outer edges
    // reach 292, inside the 310 that half of the 620 panel gives; a seventh row would not fit.
    float y = 250.f;
    for (const StatRow& row : kStatRows) {
        RectTransform& rect = PopupLayout::Placed(row.name, stats, {0.5f, 0.5f}, {640.f, 84.f});
        rect.SetAnchoredPosition({0.f, y});
        y -= 100.f;
        PopupLayout::Sprite(rect, "Art/Home/Garage/StatRow");
        GarageLayout::Text(rect, "txtName", {0.f, 0.5f}, {110.f, 0.f}, {200.f, 60.f}, 32, true)
            .SetText(row.label);
        auto* item = rect.gameObject().AddComponent<ItemStats>();
        // Filled in after the component is added, which works because ItemStats reads its fields
        // from Start on and its OnEnable just subscribes.
        item->typeStats = row.type;
        item->slider = &GarageLayout::Bar(rect, "slider", {0.5f, 0.5f}, {70.f, 0.f}, 260.f,
                                          "Art/Home/Garage/BarFillGold");
        item->maxValue =
            &GarageLayout::Text(rect, "maxValue", {1.f, 0.5f}, {-70.f, 0.f}, {120.f, 60.f}, 36, true);
    }

    RectTransform& exp = PopupLayout::Placed("groupExpCar", panel, {0.28f, 0.f}, {860.f, 110.f});
    exp.SetAnchoredPosition({0.f, 95.f});
    popup.groupExpCar = &exp.gameObject();
    RectTransform& current = PopupLayout::Placed("currentSkin", exp, {0.f, 0.5f}, {150.f, 90.f});
    current.SetAnchoredPosition({80.f, 0.f});
    popup.currentSkin = &PopupLayout::Sprite(current, "Art/CarIcon/car_5");
    RectTransform& next = PopupLayout::Placed("nextSkin", exp, {1.f, 0.5f}, {150.f, 90.f});
    next.SetAnchoredPosition({-80.f, 0.f});
    popup.nextSkin = &PopupLayout::Sprite(next, "Art/CarIcon/car_2");
    // The two icons leave 550 units free between them, so a bar of 480 keeps a gap of 35 on either
    // side.
    popup.sliderExpCar =
        &GarageLayout::Bar(exp, "sliderExpCar", {0.5f, 0.5f}, {0.f, 0.f}, 480.f, "Art/Home/Garage/BarFill");
    GarageLayout::Text(exp, "txtNewSkin", {0.5f, 0.5f}, {0.f, 40.f}, {480.f, 40.f}, 28, true)
        .SetText("NEW SKIN");

    RectTransform& upgrade = PopupLayout::Placed("upgradeCarBtn", panel, {0.765f, 0.f}, {420.f, 130.f});
    upgrade.SetAnchoredPosition({0.f, 95.f});
    popup.upgradeCarBtn = &PopupLayout::MakeButton(upgrade, "Art/Home/Garage/BtnUpgrade");
    GarageLayout::Text(upgrade, "txtUpgrade", {0.5f, 0.5f}, {0.f, 22.f}, {400.f, 50.f}, 40, false)
        .SetText("UPGRADE");
    RectTransform& coin = PopupLayout::Placed("iconGold", upgrade, {0.5f, 0.5f}, {46.f, 46.f});
    coin.SetAnchoredPosition({-70.f, -26.f});
    PopupLayout::Sprite(coin, "Art/Items/Gold").SetRaycastTarget(false);
    popup.goldNeed =
        &GarageLayout::Text(upgrade, "goldNeed", {0.5f, 0.5f}, {20.f, -26.f}, {200.f, 50.f}, 38, false);
    // Occupies the same rectangle as the upgrade button and starts hidden, so the two must be
    // shown in turn, not together.
    RectTransform& max = PopupLayout::Placed("maxCar", panel, {0.765f, 0.f}, {420.f, 130.f});
    max.SetAnchoredPosition({0.f, 95.f});
    PopupLayout::Sprite(max, "Art/Home/Garage/Max");
    GarageLayout::Text(max, "txtMax", {0.5f, 0.5f}, {0.f, 4.f}, {300.f, 80.f}, 54, true).SetText("MAX");
    max.gameObject().SetActive(false);
    popup.maxCar = &max.gameObject();
}

// This object's constructor ties the popup's name to the builder during static initialisation; the
// builder runs later, with the root object it is to fill.
engine::TemplateRegistration carUpgradeTemplate("PopupCarUpgrade", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupCarUpgrade>();
    popup->popupID = PopupID::PopupCarUpgrade;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1760.f, 980.f});
    PopupLayout::Sprite(panel, "Art/Home/Garage/Panel");
    GarageLayout::Text(panel, "txtTitle", {0.5f, 1.f}, {0.f, -62.f}, {700.f, 100.f}, 64, false)
        .SetText("GARAGE");
    RectTransform& close = PopupLayout::Placed("btnClose", panel, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-70.f, -66.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Garage/Close");

    // Index 0 is the plain tab image and index 1 the highlighted one. The buttons below start with
    // the car tab highlighted, and the popup can swap the images from this pair.
    popup->selectBtn = {engine::SpriteLibrary::Get("Art/Home/Garage/Tab"),
                        engine::SpriteLibrary::Get("Art/Home/Garage/TabOn")};
    RectTransform& carTab = PopupLayout::Placed("carButton", panel, {0.f, 1.f}, {300.f, 96.f});
    carTab.SetAnchoredPosition({220.f, -66.f});
    popup->carButton = &PopupLayout::MakeButton(carTab, "Art/Home/Garage/TabOn");
    GarageLayout::Text(carTab, "Text", {0.5f, 0.5f}, {0.f, 4.f}, {280.f, 80.f}, 40, true).SetText("CAR");
    RectTransform& heroTab = PopupLayout::Placed("skinsButton", panel, {0.f, 1.f}, {300.f, 96.f});
    heroTab.SetAnchoredPosition({540.f, -66.f});
    popup->skinsButton = &PopupLayout::MakeButton(heroTab, "Art/Home/Garage/Tab");
    GarageLayout::Text(heroTab, "Text", {0.5f, 0.5f}, {0.f, 4.f}, {280.f, 80.f}, 40, true).SetText("HEROES");

    RectTransform& stage = PopupLayout::Placed("Stage", panel, {0.28f, 0.5f}, {900.f, 620.f});
    stage.SetAnchoredPosition({0.f, 10.f});
    PopupLayout::Sprite(stage, "Art/Home/Garage/Stage");
    engine::SkeletonGraphic& car = CarFigure(stage, "carUI");
    car.startingAnimation = "idle_stop";
    car.startingLoop = true;
    // A starting look, shown until CarUI::SetUp applies the skin of the profile's car.
    car.initialSkinName = "car_5/phase_1";
    car.SetSkeletonData("Car");
    auto* carUI = car.gameObject().AddComponent<CarUI>();
    carUI->skeletonGraphic = &car;
    popup->carUI = carUI;
    // The cast holds because CarFigure created this object through PopupLayout::Placed, which
    // gives it a RectTransform.
    auto& carRect = static_cast<RectTransform&>(car.transform());

    // A child of the car, so it inherits the scale of 70 and the mount point can stay in car
    // units.
    RectTransform& gun = PopupLayout::Placed("gunSkinControl", carRect, {0.5f, 0.5f}, {0.f, 0.f});
    gun.SetAnchoredPosition(kGunMount);
    auto* gunFigure = gun.gameObject().AddComponent<engine::SkeletonGraphic>();
    gunFigure->SetRaycastTarget(false);
    gunFigure->startingAnimation = "idle";
    gunFigure->startingLoop = true;
    gunFigure->initialSkinName = "gun_1";
    gunFigure->SetSkeletonData("Gun");
    carUI->gunSkinControl = gun.gameObject().AddComponent<GunSkinControl>();
    carUI->gunSkinControl->skeletonGraphic = gunFigure;

    BotUI* crew[4] = {};
    const char* names[4] = {"bot1", "bot2", "bot3", "player"};
    // The loop index picks both name and seat, so the two arrays must keep the same order. The
    // figures stay hidden until CarUI::SpawnBot shows them.
    for (int i = 0; i < 4; ++i) {
        crew[i] = &GarageLayout::Figure(carRect, names[i], kSeats[i], 1.f);
        crew[i]->isIntoTheCar = true;
        crew[i]->gameObject().SetActive(false);
    }
    carUI->bot1 = crew[0];
    carUI->bot2 = crew[1];
    carUI->bot3 = crew[2];
    carUI->player = crew[3];
    popup->parentOrigin = &carRect;

    const char* plusNames[3] = {"plus1", "plus2", "plus3"};
    // Marks the three bot seats and leaves out the player's. In car units, 0.6 above the seat is
    // 42 on screen and a size of 0.9 is 63.
    for (int i = 0; i < 3; ++i) {
        RectTransform& plus = PopupLayout::Placed(plusNames[i], carRect, {0.5f, 0.5f}, {0.9f, 0.9f});
        plus.SetAnchoredPosition({kSeats[i].x, kSeats[i].y + 0.6f});
        PopupLayout::Sprite(plus, "Art/Home/Garage/Plus").SetRaycastTarget(false);
        popup->plusObject[static_cast<size_t>(i)] = &plus.gameObject();
    }
    RectTransform& fx = PopupLayout::Placed("particleSystemUpgrade", carRect, {0.5f, 0.5f}, {0.f, 0.f});
    fx.SetAnchoredPosition({0.f, 2.f});
    auto* sparks = fx.gameObject().AddComponent<engine::ParticleSystem>();
    // Set up as a single burst: no start on its own, no loop and no steady rate, so one play
    // releases the 40 particles together.
    sparks->SetPlayOnAwake(false);
    sparks->SetLoop(false);
    sparks->SetBurstCount(40);
    sparks->SetRateOverTime(0.f);
    sparks->SetConeAngle(70.f);
    sparks->SetStartSpeed(6.f);
    sparks->SetStartColor({0xf4 / 255.f, 0xc5 / 255.f, 0x42 / 255.f, 1.f});
    popup->particleSystemUpgrade = sparks;

    CarTab(*popup, panel);
    // The heroes tab has to exist before the links into groupSkin here and the price label further
    // down. The unlock notice is made after it and so draws on top.
    popup->groupSkin = &GarageLayout::HeroesTab(panel);
    popup->groupSkin->popupCar = popup;
    popup->groupSkin->unlockPop = &GarageLayout::UnlockNotice(panel);

    // Above everything but the tutorial pointers: where the bot-1 figure stands while the
    // tutorial points at it.
    RectTransform& lifted = PopupLayout::Placed("parentBotTut", panel, {0.28f, 0.5f}, {0.f, 0.f});
    // Matches the car's origin on the stage, so a figure moved here from the car keeps its place
    // and size. The stage's centre is at 10 and the car is anchored at 0.24 of its height, 0.26
    // below the middle: 10 - 620 * 0.26 = -151.2.
    lifted.SetAnchoredPosition({0.f, 10.f - 620.f * 0.26f});
    lifted.SetLocalScale({kCarScale, kCarScale, 1.f});
    popup->parentBotTut = &lifted;
    popup->tutCarUpgrade = &Pointer(panel, "tutCarUpgrade", {0.765f, 0.f}, {150.f, 60.f});
    popup->tutTabHeroUp = &Pointer(panel, "tutTabHeroUp", {0.f, 1.f}, {640.f, -110.f});
    popup->tutSelectHero = &Pointer(panel, "tutSelectHero", {0.55f, 1.f}, {60.f, -250.f});
    popup->tutUpHeroUp = &Pointer(panel, "tutUpHeroUp", {0.62f, 0.f}, {120.f, 60.f});
    // Parented to the hand, so the price appears and disappears with it.
    popup->groupSkin->goldNeedTut =
        &GarageLayout::Text(static_cast<RectTransform&>(popup->tutUpHeroUp->transform()), "goldNeedTut",
                            {0.5f, 0.f}, {0.f, -20.f}, {160.f, 44.f}, 32, true);
    carUI->tutSelectBot1 = &Pointer(panel, "tutSelectBot1", {0.28f, 0.5f}, {-180.f, 200.f});
});

} // namespace

// The scale multiplies the parent's: 1 inside the car rectangle draws the figure at 70. It has no
// size of its own, so the position alone places it.
BotUI& GarageLayout::Figure(RectTransform& parent, std::string name, Vector2 at, float scale) {
    RectTransform& rect = PopupLayout::Placed(std::move(name), parent, {0.5f, 0.5f}, {0.f, 0.f});
    rect.SetAnchoredPosition(at);
    rect.SetLocalScale({scale, scale, 1.f});
    auto* figure = rect.gameObject().AddComponent<engine::SkeletonGraphic>();
    figure->SetRaycastTarget(false);
    auto* bot = rect.gameObject().AddComponent<BotUI>();
    bot->skeletonGraphic = figure;
    return *bot;
}

// A display bar that the player cannot drag. It starts with a range of 0 to 1; a caller with other
// units has to set the maximum, as ItemStats does.
engine::Slider& GarageLayout::Bar(RectTransform& parent, std::string name, Vector2 anchor, Vector2 at,
                                  float width, const char* fill) {
    RectTransform& bar = PopupLayout::Placed(std::move(name), parent, anchor, {width, 30.f});
    bar.SetAnchoredPosition(at);
    PopupLayout::Sprite(bar, "Art/Home/Garage/BarBack").SetRaycastTarget(false);
    RectTransform& area = PopupLayout::Stretched("Fill Area", bar);
    RectTransform& fillRect = PopupLayout::Stretched("Fill", area);
    PopupLayout::Sprite(fillRect, fill).SetRaycastTarget(false);
    auto* slider = bar.gameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(&fillRect);
    slider->SetMinValue(0.f);
    slider->SetMaxValue(1.f);
    slider->SetInteractable(false);
    return *slider;
}

// The label is created empty and the caller sets its text. It takes no raycasts, so text on a
// button does not catch the button's tap.
engine::Text& GarageLayout::Text(RectTransform& parent, std::string name, Vector2 anchor, Vector2 at,
                                 Vector2 size, int fontSize, bool dark) {
    RectTransform& rect = PopupLayout::Placed(std::move(name), parent, anchor, size);
    rect.SetAnchoredPosition(at);
    engine::Text& text = PopupLayout::Label(rect, fontSize);
    text.SetColor(dark ? HomeColors::slate : HomeColors::cream);
    text.SetRaycastTarget(false);
    return text;
}
