/*
 * Builds the pieces of the result screens from code, so that the popups using them share one look.
 * Each function creates its objects under the panel or root it is given and returns the part the
 * caller has to keep, or writes it into the caller's list, sweep or coin pile. The helpers attach
 * no click handlers. The decline button and the coins are left inactive, so other code has to show
 * them. Positions are offsets from an anchor, with negative heights going down.
 */
#include "battle/popups/ResultLayout.h"

#include "battle/popups/CoinPile.h"
#include "battle/popups/MultiplierSweep.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

using engine::RectTransform;

RectTransform& ResultLayout::Panel(engine::GameObject& root, const char* banner, const char* title,
                                   engine::Text** titleText) {
    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1100.f, 900.f});
    PopupLayout::Sprite(panel, "Art/UI/Results/Panel");
    // The ribbon is anchored to the panel's top edge and not its centre, so it stays there if the
    // panel's height changes.
    RectTransform& ribbon = PopupLayout::Placed("title", panel, {0.5f, 1.f}, {900.f, 170.f});
    ribbon.SetAnchoredPosition({0.f, -10.f});
    PopupLayout::Sprite(ribbon, banner).SetRaycastTarget(false);
    RectTransform& text = PopupLayout::Placed("Text", ribbon, {0.5f, 0.5f}, {700.f, 110.f});
    text.SetAnchoredPosition({0.f, 14.f});
    engine::Text& label = PopupLayout::Label(text, 76, title);
    // The title is handed out only on request; a popup with a fixed title can leave the argument
    // out.
    if (titleText)
        *titleText = &label;
    return panel;
}

void ResultLayout::Stars(RectTransform& panel, std::vector<engine::Ref<engine::Image>>& stars) {
    // The middle star stands higher and larger, as on a podium.
    const std::array<engine::Vector2, 3> at{{{-190.f, 0.f}, {0.f, 40.f}, {190.f, 0.f}}};
    const std::array<float, 3> size{150.f, 190.f, 150.f};
    for (std::size_t i = 0; i < at.size(); ++i) {
        RectTransform& star =
            PopupLayout::Placed("star" + std::to_string(i), panel, {0.5f, 1.f}, {size[i], size[i]});
        // The offsets are added to the shared crest height: the side stars sit at -210 and the
        // middle one at -210 + 40 = -170.
        star.SetAnchoredPosition({at[i].x, kCrestY + at[i].y});
        engine::Image& image = PopupLayout::Sprite(star, "Art/UI/Results/StarOff");
        image.SetRaycastTarget(false);
        // Stars are appended from left to right and the list is not cleared, so the caller should
        // pass an empty one.
        stars.emplace_back(&image);
    }
}

RectTransform& ResultLayout::DropRow(RectTransform& panel, float y) {
    RectTransform& row = PopupLayout::Placed("groupItemDrop", panel, {0.5f, 0.5f}, {900.f, 200.f});
    row.SetAnchoredPosition({0.f, y});
    auto* layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(40.f);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With size control and expansion off, the icons keep their own sizes and the group only
    // places them. Three icons 200 wide with gaps of 40 take 680, centred in the row of 900.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return row;
}

void ResultLayout::Sweep(RectTransform& panel, MultiplierSweep& sweep, float y) {
    RectTransform& track =
        PopupLayout::Placed("bgSpin", panel, {0.5f, 0.5f}, {2.f * kSweepHalf + 40.f, 150.f});
    track.SetAnchoredPosition({0.f, y});
    PopupLayout::Sprite(track, "Art/UI/Results/SweepTrack").SetRaycastTarget(false);
    const std::array<const char*, 5> labels{"x2", "x3", "x5", "x3", "x2"};
    // Five cells share the range of 1000, so each slot is 200 wide. A box is 12 narrower, which
    // makes the gap between neighbours.
    const float width = 2.f * kSweepHalf / static_cast<float>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        RectTransform& box =
            PopupLayout::Placed("box" + std::to_string(i), track, {0.5f, 0.5f}, {width - 12.f, 110.f});
        // The half step puts each box in the middle of its slot: the centres are -400, -200, 0,
        // 200 and 400.
        box.SetAnchoredPosition({-kSweepHalf + width * (static_cast<float>(i) + 0.5f), 0.f});
        // The character after the "x" picks the artwork, so a changed top label needs a change
        // here too.
        const bool top = labels[i][1] == '5';
        PopupLayout::Sprite(box, top ? "Art/UI/Results/CellTop" : "Art/UI/Results/Cell")
            .SetRaycastTarget(false);
        engine::Text& text = PopupLayout::Label(PopupLayout::Stretched("Text", box), 52, labels[i]);
        // Text and box are added in the same pass, so one index means the same cell in both lists.
        // The sweep should come in empty, because a second call would append five more.
        sweep.cellTxts.emplace_back(&text);
        sweep.listBox.emplace_back(&box);
    }
    // The multipliers are taken from the label texts, so this has to wait until the loop has added
    // them all.
    sweep.MulsFromLabels();
    RectTransform& arrow = PopupLayout::Placed("arowSpin", track, {0.5f, 0.5f}, {90.f, 100.f});
    arrow.SetAnchoredPosition({-kSweepHalf, 110.f});
    PopupLayout::Sprite(arrow, "Art/UI/Results/Arrow").SetRaycastTarget(false);
    sweep.arowSpin = &arrow;
    // The limits use the track's coordinates, as the arrow is its child. The arrow starts on the
    // left limit, and these values must match the outer edges of the cells.
    sweep.pointLeft = -kSweepHalf;
    sweep.pointRight = kSweepHalf;
}

engine::Button& ResultLayout::Claim(RectTransform& panel, const char* sprite, const char* label, float y,
                                    engine::Text** reward) {
    RectTransform& rect = PopupLayout::Placed("btnClaim", panel, {0.5f, 0.5f}, {520.f, 150.f});
    rect.SetAnchoredPosition({0.f, y});
    engine::Image& face = PopupLayout::Sprite(rect, sprite);
    auto* button = rect.gameObject().AddComponent<engine::Button>();
    // The button is assembled by hand because it holds a caption, a coin and an amount; the face
    // has to be named as the graphic that reacts to presses.
    button->SetTargetGraphic(&face);
    RectTransform& caption = PopupLayout::Placed("Text", rect, {0.5f, 0.5f}, {200.f, 80.f});
    caption.SetAnchoredPosition({-40.f, 0.f});
    PopupLayout::Label(caption, 48, label);
    RectTransform& coin = PopupLayout::Placed("coin", rect, {0.5f, 0.5f}, {64.f, 64.f});
    coin.SetAnchoredPosition({90.f, 0.f});
    PopupLayout::Sprite(coin, "Sprite/ItemDrop/coin").SetRaycastTarget(false);
    RectTransform& amount = PopupLayout::Placed("txtReward", rect, {0.5f, 0.5f}, {130.f, 80.f});
    // The parts fit closely: the coin ends at 90 + 32 = 122, and the amount runs from 130 to 260,
    // the button's right edge.
    amount.SetAnchoredPosition({195.f, 0.f});
    engine::Text& text = PopupLayout::Label(amount, 52);
    // Left alignment keeps the number next to the coin whatever its length. Its pointer is then
    // written without a check, so reward must not be null.
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    *reward = &text;
    return *button;
}

engine::Button& ResultLayout::NoThanks(engine::GameObject& root) {
    RectTransform& rect = PopupLayout::Placed("btnNoThanks", root.transform(), {0.5f, 0.5f}, {360.f, 80.f});
    // The button hangs on the root, below the panel: the panel's lower edge is at -450 and the
    // button's top at -460.
    rect.SetAnchoredPosition({0.f, -500.f});
    engine::Button& button = PopupLayout::MakeButton(rect, "Art/UI/Results/ButtonText", "No, thanks");
    rect.gameObject().SetActive(false);
    return button;
}

void ResultLayout::Coins(engine::GameObject& root, CoinPile& pile) {
    // Centred on the popup, so the coins' landing point is the screen's top right.
    RectTransform& rect = PopupLayout::Placed("pileOfCoins", root.transform(), {0.5f, 0.5f}, {300.f, 200.f});
    // The parent stays centred and the coins themselves are moved down by 380, so their start is
    // low on the popup while their coordinates count from its centre.
    constexpr engine::Vector2 kPile{0.f, -380.f};
    // The array takes its length from kDefaultCoins, so changing that constant means changing this
    // list as well.
    const std::array<engine::Vector2, CoinPile::kDefaultCoins> at{{{-90.f, 10.f},
                                                                   {-40.f, -30.f},
                                                                   {20.f, 20.f},
                                                                   {70.f, -20.f},
                                                                   {110.f, 30.f},
                                                                   {-120.f, -40.f},
                                                                   {-10.f, 50.f},
                                                                   {50.f, 60.f},
                                                                   {-70.f, 60.f},
                                                                   {100.f, -50.f}}};
    for (std::size_t i = 0; i < at.size(); ++i) {
        RectTransform& coin =
            PopupLayout::Placed("coin" + std::to_string(i), rect, {0.5f, 0.5f}, {70.f, 70.f});
        coin.SetAnchoredPosition(at[i] + kPile);
        // The remainder gives four repeating tilts, -30, -5, 20 and 45 degrees, so the pile looks
        // uneven without random numbers.
        coin.SetLocalEulerAngles({0.f, 0.f, 25.f * static_cast<float>(i % 4) - 30.f});
        // The coins start at zero scale and inactive, so nothing is seen until the pile is played.
        coin.SetLocalScale({0.f, 0.f, 0.f});
        PopupLayout::Sprite(coin, "Sprite/ItemDrop/coin").SetRaycastTarget(false);
        coin.gameObject().SetActive(false);
    }
    pile.pileOfCoins = &rect.gameObject();
    // The count matches the number of coins created above under the parent that the pile is given.
    pile.coinsAmount = CoinPile::kDefaultCoins;
}
