// The template of the lucky spin popup: the wheel and its arrow, the three spin buttons, the
// free-spin countdown and the milestone bar.

#include "home/HomeColors.h"
#include "home/spin/PopupSpin.h"
#include "home/spin/RewardProcess.h"
#include "home/spin/SpinCell.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

using engine::RectTransform;
using engine::Vector2;

constexpr Vector2 kPanelSize{1760.f, 960.f};
constexpr float kWheelSize = 760.f;
// From the wheel's centre to a cell's middle. A 150-unit cell reaches at most about 361 units out,
// at its corner on the diagonals, inside the wheel's radius of 380.
constexpr float kCellRadius = 255.f;
// Bars and markers both step by this width plus a 60-unit gap, 320 in all, so changing it moves
// both together.
constexpr float kBarWidth = 260.f;

// The wheel's entries, in wheel order: entry k lies k eighths of a turn anticlockwise of the right.
const std::vector<ItemValue> kEntries{
    {ItemID::Gold, 500},  {ItemID::thorAmount, 5},  {ItemID::Gold, 1000}, {ItemID::SkinFree, 1},
    {ItemID::Gold, 2000}, {ItemID::thorAmount, 10}, {ItemID::Gold, 5000}, {ItemID::thorAmount, 20},
};

// The glow figure is two units across, a unit drawing as a reference pixel: scaled to the size it
// backs.
engine::SkeletonGraphic& Glow(RectTransform& parent, Vector2 size) {
    RectTransform& rect = PopupLayout::Placed("glow", parent, {0.5f, 0.5f}, size);
    auto* figure = rect.gameObject().AddComponent<engine::SkeletonGraphic>();
    figure->SetRaycastTarget(false);
    figure->SetSkeletonData("HomeGlow");
    // Half the size, because the figure spans two units: a 110 by 110 glow gets a scale of 55 on
    // both axes.
    rect.SetLocalScale({size.x / 2.f, size.y / 2.f, 1.f});
    return *figure;
}

// Places one entry by its share of the full circle, so the spacing follows the entry count. The
// views are wired into the SpinCell here, but its item and count come later through SetData.
SpinCell& BuildCell(RectTransform& wheel, int index, std::size_t count) {
    const float angle =
        2.f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    RectTransform& rect =
        PopupLayout::Placed("Cell" + std::to_string(index + 1), wheel, {0.5f, 0.5f}, {150.f, 150.f});
    // With eight entries, index 0 lands at (255, 0), index 1 at about (180, 180) and index 2 at
    // (0, 255).
    rect.SetAnchoredPosition({kCellRadius * std::cos(angle), kCellRadius * std::sin(angle)});
    auto* cell = rect.gameObject().AddComponent<SpinCell>();
    RectTransform& icon = PopupLayout::Placed("icon", rect, {0.5f, 0.5f}, {96.f, 96.f});
    icon.SetAnchoredPosition({0.f, 18.f});
    // A placeholder sprite, which SetData replaces with the item's own.
    cell->icon = &PopupLayout::Sprite(icon, "Art/Items/Gold");
    cell->icon->SetRaycastTarget(false);
    RectTransform& text = PopupLayout::Placed("txt", rect, {0.5f, 0.f}, {170.f, 50.f});
    text.SetAnchoredPosition({0.f, 8.f});
    cell->txt = &PopupLayout::Label(text, 36);
    cell->txt->SetColor(HomeColors::slate);
    cell->txt->SetFontStyle(engine::FontStyle::Bold);
    return *cell;
}

engine::Button& SpinButton(RectTransform& side, const char* name, const char* sprite, float y,
                           const char* label) {
    RectTransform& rect = PopupLayout::Placed(name, side, {0.5f, 1.f}, {440.f, 130.f});
    rect.SetAnchoredPosition({0.f, y});
    return PopupLayout::MakeButton(rect, sprite, label);
}

engine::Slider& Bar(RectTransform& row, int index) {
    RectTransform& bar =
        PopupLayout::Placed("priceSlider" + std::to_string(index + 1), row, {0.f, 0.5f}, {kBarWidth, 34.f});
    // The bars' left edges fall at 0, 320 and 640, giving middles at 130, 450 and 770.
    bar.SetAnchoredPosition({kBarWidth / 2.f + index * (kBarWidth + 60.f), 0.f});
    PopupLayout::Sprite(bar, "Art/Home/Spin/BarBack").SetRaycastTarget(false);
    RectTransform& fill = PopupLayout::Stretched("Fill", bar);
    PopupLayout::Sprite(fill, "Art/Home/Spin/BarFill").SetRaycastTarget(false);
    auto* slider = bar.gameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(&fill);
    // The bar only displays progress, so the player must not be able to drag it.
    slider->SetInteractable(false);
    return *slider;
}

// Builds the marker that closes the bar of the same index and hands its parts to RewardProcess.
// The index must be 0 to 2, since it reads the two tables below unchecked.
RewardProcess& Marker(RectTransform& row, int index) {
    static const char* icons[] = {"Art/Items/Gold", "Art/Items/Hammer", "Art/Home/Spin/HeroGift"};
    // These are fixed labels, not read from the popup's logic: a changed milestone has to be
    // changed here, in the hint text and in the header's cycle of 15 alike.
    static const char* counts[] = {"5", "10", "15"};
    RectTransform& rect =
        PopupLayout::Placed("reward" + std::to_string(index + 1), row, {0.f, 0.5f}, {110.f, 110.f});
    // Centres the marker in the gap after its bar: bar 0 ends at 260 and bar 1 starts at 320, so
    // marker 0 sits at 290, followed by 610 and 930.
    rect.SetAnchoredPosition({(index + 1) * (kBarWidth + 60.f) - 30.f, 0.f});
    auto* marker = rect.gameObject().AddComponent<RewardProcess>();
    marker->BgrColorl = &Glow(rect, {110.f, 110.f});
    PopupLayout::Sprite(rect, "Art/Home/Spin/MarkerBack").SetRaycastTarget(false);
    RectTransform& icon = PopupLayout::Placed("icon", rect, {0.5f, 0.5f}, {70.f, 70.f});
    PopupLayout::Sprite(icon, icons[index]).SetRaycastTarget(false);
    RectTransform& count = PopupLayout::Placed("count", rect, {0.5f, 0.f}, {110.f, 44.f});
    count.SetAnchoredPosition({0.f, -24.f});
    PopupLayout::Label(count, 32, counts[index]).SetColor(HomeColors::slate);
    RectTransform& lightning = PopupLayout::Placed("lightning", rect, {0.5f, 0.5f}, {150.f, 150.f});
    PopupLayout::Sprite(lightning, "Art/Home/Spin/Lightning").SetRaycastTarget(false);
    marker->lightning = &lightning.gameObject();
    RectTransform& tick = PopupLayout::Placed("tick", rect, {1.f, 1.f}, {56.f, 56.f});
    tick.SetAnchoredPosition({-6.f, -6.f});
    PopupLayout::Sprite(tick, "Art/Home/Spin/Tick").SetRaycastTarget(false);
    // Neither the tick nor the lightning is hidden here, so a marker shows both until SetStatus
    // sets its real state.
    marker->tick = &tick.gameObject();
    return *marker;
}

// Registers a builder under the popup's name. It adds the PopupSpin component first, then creates
// the children and stores each control the popup works with in its fields, so the popup never has
// to look them up by name.
engine::TemplateRegistration spinTemplate("PopupSpinWheel", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupSpin>();
    popup->popupID = PopupID::PopupSpinWheel;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    // The rewards and the cells below come from the same table in the same order, so one index
    // means the same entry in both lists.
    popup->listReWard = kEntries;

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, kPanelSize);
    PopupLayout::Sprite(panel, "Art/Home/Spin/Panel");
    RectTransform& pattern = PopupLayout::Placed("imgRaw", panel, {0.5f, 0.5f}, {1700.f, 760.f});
    pattern.SetAnchoredPosition({0.f, -40.f});
    auto* raw = pattern.gameObject().AddComponent<engine::RawImage>();
    raw->SetTexture(engine::SpriteLibrary::Get("Art/Home/Spin/Pattern"));
    raw->SetRaycastTarget(false);
    popup->imgRaw = raw;
    RectTransform& title = PopupLayout::Placed("txtTitle", panel, {0.5f, 1.f}, {900.f, 110.f});
    title.SetAnchoredPosition({0.f, -62.f});
    PopupLayout::Label(title, 64, "LUCKY SPIN");

    RectTransform& wheel = PopupLayout::Placed("Wheel", panel, {0.f, 0.5f}, {kWheelSize, kWheelSize});
    // The position is that of the wheel's middle, so half its size is added to leave 70 units
    // between its left edge and the panel's.
    wheel.SetAnchoredPosition({70.f + kWheelSize / 2.f, -40.f});
    PopupLayout::Sprite(wheel, "Art/Home/Spin/Wheel").SetRaycastTarget(false);
    // Eight cells make slices of 45 degrees, 22.5 to either side of a middle, which leaves the
    // popup's slack of 20 just inside the slice. More entries would narrow the slices and need a
    // smaller slack.
    for (std::size_t i = 0; i < kEntries.size(); ++i)
        popup->listSpinCell.emplace_back(&BuildCell(wheel, static_cast<int>(i), kEntries.size()));
    // The arrow turns about the wheel's hub, near its own foot.
    RectTransform& arrow = PopupLayout::Placed("arrow", wheel, {0.5f, 0.5f}, {110.f, 300.f});
    // A fifth of 300 puts the turning point 60 units above the foot and 240 below the tip, so the
    // tip stops just short of the cells' middles at 255.
    arrow.SetPivot({0.5f, 0.2f});
    PopupLayout::Sprite(arrow, "Art/Home/Spin/Arrow").SetRaycastTarget(false);
    popup->arrow = &arrow;
    // Created after the arrow so that it covers the arrow's foot: its radius of 60 matches the
    // length below the pivot.
    RectTransform& hub = PopupLayout::Placed("hub", wheel, {0.5f, 0.5f}, {120.f, 120.f});
    PopupLayout::Sprite(hub, "Art/Home/Spin/Hub").SetRaycastTarget(false);

    RectTransform& side = PopupLayout::Placed("Side", panel, {1.f, 0.5f}, {600.f, 640.f});
    side.SetAnchoredPosition({-360.f, 40.f});
    RectTransform& timer = PopupLayout::Placed("txtTimeRefresh", side, {0.5f, 1.f}, {500.f, 60.f});
    timer.SetAnchoredPosition({0.f, -40.f});
    popup->txtTimeRefresh = &PopupLayout::Label(timer, 40);
    popup->txtTimeRefresh->SetColor(HomeColors::steel);
    popup->btnSpin = &SpinButton(side, "btnSpin", "Art/Home/Spin/ButtonFree", -150.f, "FREE SPIN");
    // Takes exactly the same place as the free button, so the two are alternatives and only one
    // should be active at a time. The leading spaces in the label make room for the ad icon on the
    // left.
    popup->btnSpinAds = &SpinButton(side, "btnSpinAds", "Art/Home/Spin/ButtonAds", -150.f, "   SPIN");
    RectTransform& ad = PopupLayout::Placed("iconAds", *popup->btnSpinAds->GetComponent<RectTransform>(),
                                            {0.f, 0.5f}, {80.f, 80.f});
    ad.SetAnchoredPosition({80.f, 0.f});
    PopupLayout::Sprite(ad, "Art/Items/Ads").SetRaycastTarget(false);

    // The gold button's glow sits behind it.
    RectTransform& glow = PopupLayout::Placed("glowSpinGold", side, {0.5f, 1.f}, {440.f, 130.f});
    glow.SetAnchoredPosition({0.f, -310.f});
    // Larger than the 440 by 130 button in front, so the glow shows 40 units past each side and 30
    // above and below.
    popup->skeletonBtnSpinGold = &Glow(glow, {520.f, 190.f});
    RectTransform& gold = PopupLayout::Placed("btnSpinGold", side, {0.5f, 1.f}, {440.f, 130.f});
    gold.SetAnchoredPosition({0.f, -310.f});
    // Made without a label, because the price is a separate text that the popup can rewrite
    // through txtPriceGold.
    popup->btnSpinGold = &PopupLayout::MakeButton(gold, "Art/Home/Spin/ButtonGold");
    RectTransform& coin = PopupLayout::Placed("iconGold", gold, {0.f, 0.5f}, {80.f, 80.f});
    coin.SetAnchoredPosition({90.f, 0.f});
    PopupLayout::Sprite(coin, "Art/Items/Gold").SetRaycastTarget(false);
    RectTransform& price = PopupLayout::Placed("txtPriceGold", gold, {0.5f, 0.5f}, {260.f, 90.f});
    price.SetAnchoredPosition({40.f, 0.f});
    popup->txtPriceGold = &PopupLayout::Label(price, 48);

    RectTransform& hint = PopupLayout::Placed("txtHint", side, {0.5f, 0.f}, {560.f, 120.f});
    hint.SetAnchoredPosition({0.f, 80.f});
    engine::Text& hintText =
        PopupLayout::Label(hint, 30, "Every spin fills the bar: gold at 5, hammers at 10, a hero at 15");
    hintText.SetColor(HomeColors::slate);
    hintText.SetWrap(true);

    // The width is three steps of 320. The last marker is centred at 930 and so reaches 25 units
    // past the row's right edge.
    RectTransform& row = PopupLayout::Placed("Milestones", panel, {1.f, 0.f}, {960.f, 130.f});
    row.SetAnchoredPosition({-560.f, 110.f});
    popup->priceSlider1 = &Bar(row, 0);
    popup->priceSlider2 = &Bar(row, 1);
    popup->priceSlider3 = &Bar(row, 2);
    popup->reward1 = &Marker(row, 0);
    popup->reward2 = &Marker(row, 1);
    popup->reward3 = &Marker(row, 2);

    RectTransform& close = PopupLayout::Placed("btnClose", panel, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-30.f, -30.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Spin/Close");

    // Over everything while the arrow turns, so no tap reaches the buttons or the close.
    RectTransform& blocker = PopupLayout::Stretched("bgBlack", root.transform());
    // Its raycast target is left on, unlike the decorations', since catching taps is its whole
    // purpose.
    PopupLayout::Sprite(blocker, "Art/Home/Spin/Blocker");
    popup->bgBlack = &blocker.gameObject();
    // Starts hidden, or the popup would open with its buttons already covered.
    blocker.gameObject().SetActive(false);
});

} // namespace
