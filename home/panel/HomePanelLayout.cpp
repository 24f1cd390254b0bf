// The home face as the player sees it: the stage and the station gauge at the top left, the
// currency bar at the top right, the screens down both sides, and the road into battle along the
// bottom (the garage, three mode cards and the big PLAY button). The station scene behind the car
// is drawn in the world by the home station.
#include "home/HomeColors.h"
#include "home/HomePanelController.h"
#include "home/modes/CellSelectMode.h"
#include "home/panel/CurrencyChip.h"
#include "home/station/StationManager.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using engine::GameObject;
using engine::RectTransform;

// Side buttons are 150 high and their positions step by 175, which leaves a gap of 25 between
// neighbours.
constexpr engine::Vector2 kSideButton{150.f, 150.f};
constexpr float kSideX = 105.f;
constexpr float kSideStep = 175.f;

// Places a rect by its anchor in the parent, then shifts it by position from that anchor. With an
// anchor at the right or top edge, the shift therefore has to be negative to move inwards.
RectTransform& At(const char* name, RectTransform& parent, engine::Vector2 anchor, engine::Vector2 size,
                  engine::Vector2 position) {
    RectTransform& rect = PopupLayout::Placed(name, parent, anchor, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Adds a text whose position is measured from the parent's centre, whatever anchor the parent
// itself uses. The label takes no pointer hits, so a button under it is what gets pressed. The
// returned reference lets the caller set a colour or keep the label for later updates.
engine::Text& Caption(RectTransform& parent, const char* name, int size, std::string text, engine::Vector2 at,
                      engine::Vector2 box) {
    RectTransform& rect = At(name, parent, {0.5f, 0.5f}, box, at);
    engine::Text& label = PopupLayout::Label(rect, size, std::move(text));
    label.SetRaycastTarget(false);
    return label;
}

// A round screen button: its frame, its picture and its name under it.
engine::Button& SideButton(RectTransform& parent, const char* name, const char* icon, const char* label,
                           engine::Vector2 anchor, engine::Vector2 position) {
    RectTransform& rect = At(name, parent, anchor, kSideButton, position);
    engine::Button& button = PopupLayout::MakeButton(rect, "Art/Home/Panel/BtnSide");
    // The icon sits 12 above the centre to leave room for the name. The label's box, 44 high and
    // centred at -56, reaches down to -78, just past the frame's lower edge at -75.
    RectTransform& picture = At("icon", rect, {0.5f, 0.5f}, {110.f, 110.f}, {0.f, 12.f});
    PopupLayout::Sprite(picture, icon).SetRaycastTarget(false);
    engine::Text& text = Caption(rect, "label", 30, label, {0.f, -56.f}, {200.f, 44.f});
    text.SetColor(HomeColors::cream);
    return button;
}

// Adds the tutorial hand over a button, placed from the button's centre. It takes no pointer hits,
// so the button below can still be pressed. The game object is returned for the panel to keep;
// nothing in this layout decides when the hand is shown.
GameObject& Pointer(RectTransform& parent, engine::Vector2 at) {
    RectTransform& hand = At("tutPointer", parent, {0.5f, 0.5f}, {110.f, 130.f}, at);
    PopupLayout::Sprite(hand, "Art/UI/tut_hand").SetRaycastTarget(false);
    return hand.gameObject();
}

// A currency chip of the top bar: the item's icon and its count.
engine::Text& Chip(RectTransform& parent, const char* name, const char* icon, float x) {
    // Chips hang from the top right corner, so x is negative and a larger distance puts the chip
    // further left.
    RectTransform& chip = At(name, parent, {1.f, 1.f}, {290.f, 84.f}, {x, -66.f});
    PopupLayout::Sprite(chip, "Art/Home/Panel/Chip").SetRaycastTarget(false);
    RectTransform& picture = At("icon", chip, {0.f, 0.5f}, {96.f, 96.f}, {30.f, 0.f});
    PopupLayout::Sprite(picture, icon).SetRaycastTarget(false);
    // The "0" is a placeholder until a count is written. The text is returned, and its parent is
    // the chip's root object; GoldChip and TopRight rely on that nesting to find where the counter
    // belongs.
    engine::Text& value = Caption(chip, "txtValue", 42, "0", {30.f, 0.f}, {200.f, 70.f});
    return value;
}

// Makes a chip that keeps its own count. The panel gets no reference to it, so the CurrencyChip
// component alone updates the text.
void GoldChip(RectTransform& parent, const char* name, const char* icon, ItemID item, float x) {
    engine::Text& value = Chip(parent, name, icon, x);
    // The text's parent is the chip itself, so the counter is added to the chip's root and not to
    // its label.
    auto* counter = value.gameObject().transform().parent()->gameObject().AddComponent<CurrencyChip>();
    counter->itemID = item;
    counter->txtValue = &value;
}

// A mode card of the bottom row: the mode's picture, its name, and its lock.
engine::Button& ModeCard(RectTransform& parent, const char* name, const char* picture, const char* label,
                         NameMode mode, float x) {
    // Cards stand on the bottom edge, measured from its centre. Bottom places them at x -340, -105
    // and 130: steps of 235 for cards 220 wide, which leaves 15 between them.
    RectTransform& rect = At(name, parent, {0.5f, 0.f}, {220.f, 170.f}, {x, 105.f});
    engine::Button& button = PopupLayout::MakeButton(rect, "Art/Home/Panel/ModeCard");
    RectTransform& art = At("btnIcon", rect, {0.5f, 0.5f}, {196.f, 110.f}, {0.f, 16.f});
    engine::Image& image = PopupLayout::Sprite(art, picture);
    image.SetRaycastTarget(false);
    Caption(rect, "label", 30, label, {0.f, -60.f}, {220.f, 40.f}).SetColor(HomeColors::cream);
    RectTransform& lock = At("imgLock", rect, {0.5f, 0.5f}, {84.f, 84.f}, {0.f, 16.f});
    PopupLayout::Sprite(lock, "Art/Home/Modes/Lock").SetRaycastTarget(false);
    // The cell gets its mode and the two parts it works on. btnIcon is the mode's picture, not the
    // card's own frame, and imgLock is the lock's whole game object.
    auto* cell = rect.gameObject().AddComponent<CellSelectMode>();
    cell->mode.nameMode = mode;
    cell->btnIcon = &image;
    cell->imgLock = &lock.gameObject();
    cell->gray.grayscale = true;
    return button;
}

// Builds the stage badge, the station card with its gauge, and the two small offer buttons, all
// measured from the top left corner. Texts and images that change later are stored in the panel;
// the strings given here are only starting values.
void TopLeft(HomePanelController& panel, RectTransform& root) {
    RectTransform& badge = At("StageBadge", root, {0.f, 1.f}, {360.f, 104.f}, {210.f, -68.f});
    PopupLayout::Sprite(badge, "Art/Home/Panel/StageBadge").SetRaycastTarget(false);
    panel.levelText = &Caption(badge, "levelText", 50, "STAGE 1", {0.f, 0.f}, {330.f, 90.f});
    panel.levelText->SetColor(HomeColors::gold);

    RectTransform& card = At("StationCard", root, {0.f, 1.f}, {360.f, 150.f}, {210.f, -210.f});
    PopupLayout::Sprite(card, "Art/Home/Panel/StationCard").SetRaycastTarget(false);
    Caption(card, "title", 32, "STATION", {-50.f, 44.f}, {220.f, 40.f}).SetColor(HomeColors::cream);
    RectTransform& track = At("gauge", card, {0.5f, 0.5f}, {220.f, 44.f}, {-50.f, -22.f});
    PopupLayout::Sprite(track, "Art/Home/Panel/GaugeBack").SetRaycastTarget(false);
    // The fill is 212 by 36 inside a track of 220 by 44, so a rim of 4 stays visible on every
    // side.
    RectTransform& fill = At("thorImage", track, {0.5f, 0.5f}, {212.f, 36.f}, {0.f, 0.f});
    engine::Image& gauge = PopupLayout::Sprite(fill, "Art/Home/Panel/GaugeFill");
    // A filled image shows only a share of its sprite, so progress is drawn by changing the fill
    // amount and the rect keeps its size. It starts at 0, an empty gauge, until the amount is set
    // through thorImage.
    gauge.SetType(engine::Image::Type::Filled);
    gauge.SetFillMethod(engine::Image::FillMethod::Horizontal);
    gauge.SetFillOrigin(0);
    gauge.SetFillAmount(0.f);
    gauge.SetRaycastTarget(false);
    panel.thorImage = &gauge;
    // The caption is a child of the track and is created after the fill, with the same box as the
    // track, so the numbers lie over the gauge.
    panel.thorAmountTopUpgrade =
        &Caption(track, "thorAmountTopUpgrade", 30, "0 / 0", {0.f, 0.f}, {220.f, 44.f});
    panel.thorAmountTopUpgrade->SetColor(HomeColors::slate);
    // Anchored to the card's right edge; the title and gauge are shifted 50 to the left to make
    // room for it.
    RectTransform& hammer = At("upgradeHomeStationBtn", card, {1.f, 0.5f}, {120.f, 120.f}, {-72.f, 0.f});
    panel.upgradeHomeStationBtn = &PopupLayout::MakeButton(hammer, "Art/Home/Panel/BtnHammer");

    // The offer buttons continue the badge's row at the same height. They are 120 wide at x 470
    // and 610, which leaves 20 between them.
    RectTransform& skin = At("freeSkinBtn", root, {0.f, 1.f}, {120.f, 120.f}, {470.f, -68.f});
    panel.freeSkinBtn = &PopupLayout::MakeButton(skin, "Art/Home/Panel/BtnFreeSkin");
    Caption(skin, "label", 24, "FREE", {0.f, -50.f}, {120.f, 32.f}).SetColor(HomeColors::cream);
    RectTransform& ads = At("btnRemoveAds", root, {0.f, 1.f}, {120.f, 120.f}, {610.f, -68.f});
    panel.btnRemoveAds = &PopupLayout::MakeButton(ads, "Art/Home/Panel/BtnRemoveAds");
    Caption(ads, "label", 24, "NO ADS", {0.f, -50.f}, {140.f, 32.f}).SetColor(HomeColors::cream);
}

// Builds the currency bar from left to right: gold, hammers, tickets, then the settings button.
// The chips are 290 wide and 310 apart, so 20 stays free between them.
void TopRight(HomePanelController& panel, RectTransform& root) {
    GoldChip(root, "GoldChip", "Art/Home/Shop/Coin", ItemID::Gold, -930.f);
    // This chip gets no CurrencyChip, so its number changes only when something writes to
    // thorAmount.
    panel.thorAmount = &Chip(root, "HammerChip", "Art/Home/Panel/IconHammer", -620.f);
    panel.ticketAmountText = &Chip(root, "TicketChip", "Art/Home/Panel/IconTicket", -310.f);
    // The ticket chip is wired by hand and not through GoldChip, because the panel must also keep
    // the text and GoldChip does not return it. As there, the counter goes on the chip's root, the
    // text's parent.
    auto* tickets =
        panel.ticketAmountText->gameObject().transform().parent()->gameObject().AddComponent<CurrencyChip>();
    tickets->itemID = ItemID::ticket;
    tickets->txtValue = panel.ticketAmountText.get();
    RectTransform& settings = At("btnSettings", root, {1.f, 1.f}, {110.f, 110.f}, {-80.f, -66.f});
    panel.btnSettings = &PopupLayout::MakeButton(settings, "Art/Home/Panel/BtnSettings");
}

// Builds the two columns of screen buttons, anchored at the middle of the left and right edges.
// Each column starts at its own height and goes down by kSideStep, so a button added between
// others means renumbering the multipliers below it.
void Sides(HomePanelController& panel, RectTransform& root) {
    const engine::Vector2 left{0.f, 0.5f};
    // The left column starts at 180 and goes on at 5, -170 and -345.
    panel.btnPopupShop =
        &SideButton(root, "btnPopupShop", "Art/Home/Panel/IconShop", "SHOP", left, {kSideX, 180.f});
    panel.btnDailyReward = &SideButton(root, "btnDailyReward", "Art/Home/Panel/IconCalendar", "DAILY", left,
                                       {kSideX, 180.f - kSideStep});
    panel.btnDailyQuest = &SideButton(root, "btnDailyQuest", "Art/Home/Panel/IconQuests", "QUESTS", left,
                                      {kSideX, 180.f - 2.f * kSideStep});
    panel.btnSpinWheel = &SideButton(root, "btnSpinWheel", "Art/Home/Panel/IconSpin", "SPIN", left,
                                     {kSideX, 180.f - 3.f * kSideStep});

    const engine::Vector2 right{1.f, 0.5f};
    // The right edge is the anchor here, so the same distance is negated to bring the buttons onto
    // the screen.
    const float x = -kSideX;
    // The right column holds five buttons and so starts higher, at 330, and goes on at 155, -20,
    // -195 and -370.
    panel.talentBtn =
        &SideButton(root, "talentBtn", "Art/Home/Panel/IconTalent", "TALENTS", right, {x, 330.f});
    // The button was built on a RectTransform by SideButton, so the cast from its transform finds
    // one. The hand is placed to the left of the button, towards the middle of the screen.
    panel.tutTalent = &Pointer(*dynamic_cast<RectTransform*>(&panel.talentBtn->transform()), {-90.f, -40.f});
    panel.workShop = &SideButton(root, "workShop", "Art/Home/Panel/IconWorkshop", "WORKSHOP", right,
                                 {x, 330.f - kSideStep});
    panel.btnCollection = &SideButton(root, "btnCollection", "Art/Home/Panel/IconCollection", "GUNS", right,
                                      {x, 330.f - 2.f * kSideStep});
    panel.heroesBtn = &SideButton(root, "heroesBtn", "Art/Home/Panel/IconHeroes", "HEROES", right,
                                  {x, 330.f - 3.f * kSideStep});
    panel.btnSlectmap = &SideButton(root, "btnSlectmap", "Art/Home/Panel/IconMap", "MAP", right,
                                    {x, 330.f - 4.f * kSideStep});
}

// Builds the row along the bottom edge: the garage at the left corner, the mode cards around the
// centre and the play button at the right corner. Each group has its own anchor, so on a wider
// screen the gaps between the groups grow while the sizes stay.
void Bottom(HomePanelController& panel, RectTransform& root) {
    RectTransform& garage = At("carUpgrade", root, {0.f, 0.f}, {300.f, 170.f}, {360.f, 105.f});
    panel.carUpgrade = &PopupLayout::MakeButton(garage, "Art/Home/Panel/BtnGarage");
    // The car sits left of the garage button's centre and the caption right of it, so the two
    // share the button side by side.
    RectTransform& car = At("icon", garage, {0.5f, 0.5f}, {130.f, 78.f}, {-66.f, 8.f});
    PopupLayout::Sprite(car, "Art/Home/Panel/IconGarage").SetRaycastTarget(false);
    Caption(garage, "label", 36, "GARAGE", {64.f, 8.f}, {170.f, 60.f});
    panel.tutUpgradeCar = &Pointer(garage, {120.f, 110.f});

    // The mode passed here goes to the card's cell; what a press does is bound separately at the
    // end of the template, so a new card needs both.
    panel.endLessBtn =
        &ModeCard(root, "endLessBtn", "Art/Home/Modes/Endless", "ENDLESS", NameMode::EndlessMode, -340.f);
    panel.collectFuel = &ModeCard(root, "collectFuel", "Art/Home/Modes/Collection", "COLLECT",
                                  NameMode::CollectionMode, -105.f);
    panel.bossWorld = &ModeCard(root, "bossWorld", "Art/Home/Modes/Boss", "BOSS", NameMode::BossMode, 130.f);

    RectTransform& play = At("selectModeBtn", root, {1.f, 0.f}, {420.f, 190.f}, {-420.f, 120.f});
    panel.selectModeBtn = &PopupLayout::MakeButton(play, "Art/Home/Panel/BtnPlay");
    Caption(play, "label", 88, "PLAY", {0.f, 6.f}, {400.f, 130.f});
    // The big button is the play button of the face: it opens the mode choice.
    panel.playButton = panel.selectModeBtn;
}

// Builds the whole home panel on one root: a rect filling its parent, the station manager and the
// controller, then the four regions of the face. The regions only fill in the controller's fields,
// and apart from the mode cards the buttons get no listener here.
engine::TemplateRegistration homePanelTemplate("HomePanelController", [](GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    // Anchors at opposite corners with zero offsets make the root follow its parent's size.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
    // The station manager lives on the same object as the controller, and its level table is
    // filled in here.
    auto* station = root.AddComponent<StationManager>();
    station->thorToLevelUp = {3, 5, 8, 12, 16, 20};
    auto* panel = root.AddComponent<HomePanelController>();
    TopLeft(*panel, *rect);
    TopRight(*panel, *rect);
    Sides(*panel, *rect);
    Bottom(*panel, *rect);
    // These lines must come after Bottom, which creates the three cards and stores them in the
    // panel; before that the fields do not yet refer to them.
    panel->endLessBtn->onClick.AddListener(panel, &HomePanelController::PlayModeEndLess);
    panel->collectFuel->onClick.AddListener(panel, &HomePanelController::OpenCollectFuel);
    panel->bossWorld->onClick.AddListener(panel, &HomePanelController::OpenSelectBoss);
});

} // namespace
