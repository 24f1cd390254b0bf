// The templates of the boss list, its cards, the boss preview and the mode preview.

#include "home/HomeColors.h"
#include "home/bosses/CellReview.h"
#include "home/bosses/PopupOpenReview.h"
#include "home/bosses/PopupReviewReward.h"
#include "home/bosses/PopupSelectBoss.h"
#include "home/bosses/PopupSelectBossSwipe.h"
#include "home/bosses/SlectBossCellView.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using engine::RectTransform;
using engine::Vector2;

// A card is 620 high and the list view in PopupSelectBoss is 660, which leaves 40 to share above
// and below. Raising the height past 660 would let the view's mask cut the cards.
constexpr Vector2 kCardSize{440.f, 620.f};

// The third argument of Placed is the anchor in the parent, from {0, 0} at the bottom left to {1,
// 1} at the top right, and positions are offsets from it. Here the title hangs 62 below the
// panel's top edge.
RectTransform& Title(RectTransform& panel, const char* text) {
    RectTransform& title = PopupLayout::Placed("txtTitle", panel, {0.5f, 1.f}, {900.f, 110.f});
    title.SetAnchoredPosition({0.f, -62.f});
    PopupLayout::Label(title, 64, text);
    return title;
}

// Just builds the button. The callers store it in their popup's field, and no listener is added in
// these templates.
engine::Button& CloseButton(RectTransform& panel, const char* name) {
    RectTransform& close = PopupLayout::Placed(name, panel, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-30.f, -30.f});
    return PopupLayout::MakeButton(close, "Art/Home/Bosses/Close");
}

// The boss's figure, with the silhouette that stands in while its skeleton is not in the game.
engine::SkeletonGraphic& Figure(RectTransform& parent, engine::Ref<engine::Image>& noFigure, Vector2 size) {
    // Fills the caller's image reference as well as returning the figure, so the owner gets both
    // and can switch between them. They share one place and size, with the silhouette created
    // first.
    RectTransform& silhouette = PopupLayout::Placed("imgNoFigure", parent, {0.5f, 0.5f}, size);
    noFigure = &PopupLayout::Sprite(silhouette, "Art/Home/Bosses/Silhouette");
    noFigure->SetRaycastTarget(false);
    RectTransform& figure = PopupLayout::Placed("SkeletonGraphic", parent, {0.5f, 0.5f}, size);
    auto* graphic = figure.gameObject().AddComponent<engine::SkeletonGraphic>();
    // Neither picture takes touches, so a tap on the boss reaches the button behind it, which on a
    // card is the whole-card review button.
    graphic->SetRaycastTarget(false);
    return *graphic;
}

// Returns the number's label, which sits directly under the row object. The boss preview relies on
// that nesting to find the row again through the label's parent.
engine::Text& RewardLine(RectTransform& parent, const char* name, const char* icon, Vector2 at) {
    RectTransform& row = PopupLayout::Placed(name, parent, {0.5f, 0.f}, {260.f, 70.f});
    row.SetAnchoredPosition(at);
    RectTransform& image = PopupLayout::Placed("icon", row, {0.f, 0.5f}, {64.f, 64.f});
    image.SetAnchoredPosition({36.f, 0.f});
    PopupLayout::Sprite(image, icon).SetRaycastTarget(false);
    RectTransform& text = PopupLayout::Placed("value", row, {0.f, 0.5f}, {180.f, 70.f});
    // With centred pivots the icon covers 4 to 68 and the text 80 to 260, which uses up the row's
    // width of 260. Change the three sizes together.
    text.SetAnchoredPosition({170.f, 0.f});
    engine::Text& label = PopupLayout::Label(text, 42);
    label.SetColor(HomeColors::slate);
    return label;
}

// Registers a builder under the template's name; the builder fills the empty root object it is
// given. The name is the key, so it has to match the one used to create the card.
engine::TemplateRegistration cardTemplate("SlectBossCellView", [](engine::GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta(kCardSize);
    auto* card = root.AddComponent<SlectBossCellView>();
    // The gray material is set up on each card and only prepared here; nothing in the template
    // draws with it yet.
    card->materialGray.name = "Gray";
    card->materialGray.grayscale = true;
    engine::Image& bg = PopupLayout::Sprite(*rect, "Art/Home/Bosses/Card");
    // The whole card is the review button and uses its background as target graphic, while the
    // fight button further down is a separate child with its own touch area.
    card->clickReview = root.AddComponent<engine::Button>();
    card->clickReview->SetTargetGraphic(&bg);

    RectTransform& stage = PopupLayout::Placed("Stage", *rect, {0.5f, 0.5f}, {380.f, 400.f});
    stage.SetAnchoredPosition({0.f, 40.f});
    card->SkeletonGraphic = &Figure(stage, card->imgNoFigure, {300.f, 300.f});

    RectTransform& name = PopupLayout::Placed("Name", *rect, {0.5f, 1.f}, {400.f, 70.f});
    name.SetAnchoredPosition({0.f, -50.f});
    card->Name = &PopupLayout::Label(name, 46);
    card->Name->SetColor(HomeColors::slate);
    card->Name->SetFontStyle(engine::FontStyle::Bold);

    RectTransform& fight = PopupLayout::Placed("clickBoss", *rect, {0.5f, 0.f}, {300.f, 100.f});
    fight.SetAnchoredPosition({0.f, 70.f});
    card->clickBoss = &PopupLayout::MakeButton(fight, "Art/Home/Bosses/FightButton", "FIGHT");

    // The cover is stretched over the card and created after the other children. It takes no
    // touches, so the buttons beneath still receive taps while it shows; refusing a locked boss
    // cannot be left to this image.
    RectTransform& lock = PopupLayout::Stretched("imgBgLook", *rect);
    card->imgBgLook = &PopupLayout::Sprite(lock, "Art/Home/Bosses/LockCover");
    card->imgBgLook->SetRaycastTarget(false);
});

engine::TemplateRegistration selectBossTemplate("PopupSelectBoss", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupSelectBoss>();
    popup->popupID = PopupID::PopupSelectBoss;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1700.f, 900.f});
    PopupLayout::Sprite(panel, "Art/Home/Bosses/Panel");
    Title(panel, "BOSS FIGHT");
    // With centred pivots, measured from the panel's middle, the hint reaches up to -375 and the
    // list below goes down to -360, so 15 is left between them.
    RectTransform& hint = PopupLayout::Placed("txtHint", panel, {0.5f, 0.f}, {1400.f, 60.f});
    hint.SetAnchoredPosition({0.f, 45.f});
    PopupLayout::Label(hint, 32, "Swipe to choose a boss: tap a card to see what it pays")
        .SetColor(HomeColors::steel);

    RectTransform& view = PopupLayout::Placed("List", panel, {0.5f, 0.5f}, {1560.f, 660.f});
    view.SetAnchoredPosition({0.f, -30.f});
    PopupLayout::Sprite(view, "Art/Home/Bosses/ListBack");
    // Clips cards that have scrolled beyond the view, since the content may grow wider than the
    // 1560 shown.
    view.gameObject().AddComponent<engine::Mask>();
    RectTransform& content = PopupLayout::Placed("Content", view, {0.f, 0.5f}, {1560.f, 660.f});
    // Anchor and pivot are both at the left middle, so a wider content grows to the right and its
    // left end stays at the view's left edge. With a centred pivot it would spread both ways.
    content.SetPivot({0.f, 0.5f});
    auto* snap = view.gameObject().AddComponent<engine::ScrollSnap>();
    snap->SetContent(&content);
    auto* swipe = view.gameObject().AddComponent<PopupSelectBossSwipe>();
    // The snap and the swipe component sit on the same view and must be given the same content
    // object, or the cards and the scrolling would work on different ones.
    swipe->scrollSnap = snap;
    swipe->content = &content;

    popup->btnCancel = &CloseButton(panel, "btnCancel");
});

engine::TemplateRegistration reviewBossTemplate("PopupReviewBoss", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupOpenReview>();
    popup->popupID = PopupID::PopupReviewBoss;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1000.f, 820.f});
    PopupLayout::Sprite(panel, "Art/Home/Bosses/ReviewPanel");
    Title(panel, "BOSS");
    RectTransform& stage = PopupLayout::Placed("Stage", panel, {0.5f, 0.5f}, {420.f, 320.f});
    stage.SetAnchoredPosition({0.f, 90.f});
    PopupLayout::Sprite(stage, "Art/Home/Bosses/Stage").SetRaycastTarget(false);
    // The same helper as on the cards, at 260 instead of 300; it also fills imgNoFigure.
    popup->SkinIcon = &Figure(stage, popup->imgNoFigure, {260.f, 260.f});

    RectTransform& review = PopupLayout::Placed("txtReview", panel, {0.5f, 0.5f}, {900.f, 70.f});
    review.SetAnchoredPosition({0.f, -120.f});
    popup->txtReview = &PopupLayout::Label(review, 40);
    popup->txtReview->SetColor(HomeColors::slate);

    RectTransform& rewards = PopupLayout::Placed("Rewards", panel, {0.5f, 0.f}, {700.f, 100.f});
    rewards.SetAnchoredPosition({0.f, 230.f});
    // The rows are 260 wide and centred at -160 and 160, so they cover -290 to -30 and 30 to 290,
    // with a gap of 60 in the middle.
    popup->txtGold = &RewardLine(rewards, "rewardGold", "Art/Items/Gold", {-160.f, 50.f});
    popup->txtTiket = &RewardLine(rewards, "rewardTicket", "Art/Items/Ticket", {160.f, 50.f});
    // Stores the rows, not the labels: the parent of each label holds the icon too, so switching
    // an entry off hides picture and number together. Gold is entry 0 and the ticket entry 1.
    popup->reward = {&popup->txtGold->transform().parent()->gameObject(),
                     &popup->txtTiket->transform().parent()->gameObject()};

    RectTransform& ads = PopupLayout::Placed("playByAds", panel, {0.5f, 0.f}, {420.f, 110.f});
    ads.SetAnchoredPosition({0.f, 100.f});
    engine::Button& fight = PopupLayout::MakeButton(ads, "Art/Home/Bosses/AdFightButton", "FIGHT NOW");
    // The listener is added once per built popup, and its target sits on the same root as the
    // button, so the two belong to one object tree.
    fight.onClick.AddListener(popup, &PopupOpenReview::PlayByAds);
    // Kept as an object rather than a button, so the popup can show or hide it whole, caption
    // included.
    popup->playByAds = &ads.gameObject();

    popup->btnClose = &CloseButton(panel, "btnClose");
});

CellReview& RewardCell(RectTransform& row, int index, ItemID item) {
    RectTransform& rect =
        PopupLayout::Placed("Item" + std::to_string(index), row, {0.5f, 0.5f}, {150.f, 150.f});
    PopupLayout::Sprite(rect, "Art/Home/Bosses/RewardCell").SetRaycastTarget(false);
    RectTransform& icon = PopupLayout::Placed("Icon", rect, {0.5f, 0.5f}, {100.f, 100.f});
    auto* cell = rect.gameObject().AddComponent<CellReview>();
    // The cell is told apart by this item, not by its picture: ticket cells are also built with
    // the gold sprite below.
    cell->ItemID = item;
    cell->Icon = &PopupLayout::Sprite(icon, "Art/Items/Gold");
    cell->Icon->SetRaycastTarget(false);
    return *cell;
}

engine::TemplateRegistration reviewRewardTemplate("PopupReviewReward", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupReviewReward>();
    popup->popupID = PopupID::PopupReviewReward;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1100.f, 920.f});
    PopupLayout::Sprite(panel, "Art/Home/Bosses/ReviewPanel");
    Title(panel, "REWARDS");
    RectTransform& pictures = PopupLayout::Placed("Pictures", panel, {0.5f, 0.5f}, {560.f, 300.f});
    pictures.SetAnchoredPosition({0.f, 170.f});
    // The three pictures fill the same area and start hidden, so none shows until the popup turns
    // one on. They enter iconGameObject in this order, Endless 0, Collection 1, Boss 2, and each
    // name is also the sprite's file name, so renaming or reordering affects both.
    for (const char* name : {"ModeEndless", "ModeCollection", "ModeBoss"}) {
        RectTransform& picture = PopupLayout::Stretched(name, pictures);
        PopupLayout::Sprite(picture, std::string("Art/Home/Bosses/") + name).SetRaycastTarget(false);
        picture.gameObject().SetActive(false);
        popup->iconGameObject.emplace_back(&picture.gameObject());
    }

    RectTransform& review = PopupLayout::Placed("txtReview", panel, {0.5f, 0.5f}, {900.f, 70.f});
    review.SetAnchoredPosition({0.f, -15.f});
    popup->txtReview = &PopupLayout::Label(review, 40);
    popup->txtReview->SetColor(HomeColors::slate);
    RectTransform& boss = PopupLayout::Placed("txtboss", panel, {0.5f, 0.5f}, {900.f, 50.f});
    boss.SetAnchoredPosition({0.f, -75.f});
    popup->txtboss = &PopupLayout::Label(boss, 30, "Win the battle to take them home");
    popup->txtboss->SetColor(HomeColors::steel);

    RectTransform& row = PopupLayout::Placed("Items", panel, {0.5f, 0.f}, {700.f, 160.f});
    row.SetAnchoredPosition({0.f, 280.f});
    // Gold cells take indexes 0 and 1, ticket cells 2 and 3. Four cells of 150 need 600 of the
    // row's 700, so up to 100 remains for gaps.
    const ItemID items[] = {ItemID::Gold, ItemID::Gold, ItemID::ticket, ItemID::ticket};
    // The popup sets the shown cells side by side when it shows them.
    for (int i = 0; i < 4; ++i)
        popup->Items.emplace_back(&RewardCell(row, i, items[i]));

    RectTransform& play = PopupLayout::Placed("ClickPlay", panel, {0.5f, 0.f}, {380.f, 110.f});
    play.SetAnchoredPosition({0.f, 80.f});
    // Built without a caption, because the text is a separate label that the popup can reach
    // through txtPlay.
    popup->ClickPlay = &PopupLayout::MakeButton(play, "Art/Home/Bosses/FightButton");
    RectTransform& playText = PopupLayout::Placed("txtPlay", play, {0.5f, 0.5f}, {260.f, 90.f});
    // Shifted 30 to the right to make room for the ad badge, which with a centred pivot covers 20
    // to 100 from the button's left edge.
    playText.SetAnchoredPosition({30.f, 0.f});
    popup->txtPlay = &PopupLayout::Label(playText, 44, "PLAY");
    RectTransform& badge = PopupLayout::Placed("iconADs", play, {0.f, 0.5f}, {80.f, 80.f});
    badge.SetAnchoredPosition({60.f, 0.f});
    popup->iconADs = &PopupLayout::Sprite(badge, "Art/Items/Ads");
    popup->iconADs->SetRaycastTarget(false);

    RectTransform& warning = PopupLayout::Placed("TxtWarning", panel, {0.5f, 0.f}, {900.f, 60.f});
    // With centred pivots the warning covers 140 to 200 above the panel's bottom edge, between the
    // button's top at 135 and the reward row's lower edge at 200. Moving one of the three means
    // checking the others.
    warning.SetAnchoredPosition({0.f, 170.f});
    PopupLayout::Label(warning, 34, "Played all the rounds for the day").SetColor(HomeColors::rust);
    popup->TxtWarning = &warning.gameObject();
    // Starts hidden, so the popup has to turn it on when it applies.
    warning.gameObject().SetActive(false);

    popup->btnClose = &CloseButton(panel, "btnClose");
});

} // namespace
