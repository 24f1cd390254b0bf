// The mode preview: the mode's picture, what it pays and its play button.
#include "home/HomeColors.h"
#include "home/modes/CellReview.h"
#include "home/modes/PopupReviewReward.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// The position is an offset from the anchor, with y upwards: anchor {0.5, 1} with y -62 lies 62
// units below the parent's top edge.
RectTransform& At(const char* name, RectTransform& parent, engine::Vector2 anchor, engine::Vector2 size,
                  engine::Vector2 position) {
    RectTransform& rect = PopupLayout::Placed(name, parent, anchor, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Ordered as ShowPicture counts them, which is not the NameMode order: collection is 1 here and 2
// there.
constexpr const char* kPictures[] = {"Art/Home/Modes/Endless", "Art/Home/Modes/Collection",
                                     "Art/Home/Modes/Boss"};
// Bound by index to the lists SetData passes to ShowCells: {1, 3} for endless means thorAmount and
// itemDotPha.
constexpr ItemID kRewards[] = {ItemID::Gold, ItemID::thorAmount, ItemID::ticket, ItemID::itemDotPha};

// Registration happens as this static object is built; the lambda then fills the root handed to it
// and stores the widgets in the popup's fields, which is how PopupReviewReward reaches them.
engine::TemplateRegistration reviewTemplate("PopupReviewReward", [](GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupReviewReward>();
    popup->popupID = PopupID::PopupReviewReward;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1000.f, 820.f});
    PopupLayout::Sprite(panel, "Art/Home/Modes/ReviewPanel");
    RectTransform& title = At("title", panel, {0.5f, 1.f}, {700.f, 100.f}, {0.f, -62.f});
    PopupLayout::Label(title, 60, "REWARDS");
    RectTransform& close = At("btnClose", panel, {1.f, 1.f}, {100.f, 100.f}, {-70.f, -62.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Settings/Close");

    // All three pictures share one place and start hidden, so none shows until SetData calls
    // ShowPicture.
    for (int i = 0; i < 3; ++i) {
        RectTransform& picture = At("picture", panel, {0.5f, 1.f}, {480.f, 300.f}, {0.f, -300.f});
        PopupLayout::Sprite(picture, kPictures[i]).SetRaycastTarget(false);
        picture.gameObject().SetActive(false);
        popup->iconGameObject.push_back(&picture.gameObject());
    }
    RectTransform& text = At("txtReview", panel, {0.5f, 0.5f}, {900.f, 64.f}, {0.f, -60.f});
    popup->txtReview = &PopupLayout::Label(text, 42);
    popup->txtReview->SetColor(HomeColors::steel);
    // Takes the same place as txtReview; SetData shows that one and hides this.
    RectTransform& boss = At("txtboss", panel, {0.5f, 0.5f}, {900.f, 64.f}, {0.f, -60.f});
    popup->txtboss = &PopupLayout::Label(boss, 42);
    popup->txtboss->SetColor(HomeColors::steel);

    RectTransform& row = At("Items", panel, {0.5f, 0.5f}, {800.f, 150.f}, {0.f, -160.f});
    for (int i = 0; i < 4; ++i) {
        // Cells are 160 apart and 140 wide: x runs -240, -80, 80, 240, centred on the row with
        // gaps of 20.
        RectTransform& cell = At("CellReview", row, {0.5f, 0.5f}, {140.f, 140.f}, {-240.f + 160.f * i, 0.f});
        PopupLayout::Sprite(cell, "Art/Home/Modes/RewardCell").SetRaycastTarget(false);
        RectTransform& icon = At("Icon", cell, {0.5f, 0.5f}, {100.f, 100.f}, {0.f, 0.f});
        auto* review = cell.gameObject().AddComponent<CellReview>();
        review->itemID = kRewards[i];
        // The coin is a first picture only; CellReview::SetUp replaces it with the icon of itemID.
        review->Icon = &PopupLayout::Sprite(icon, "Art/Home/Shop/Coin");
        review->Icon->SetRaycastTarget(false);
        popup->Items.push_back(review);
    }

    RectTransform& play = At("ClickPlay", panel, {0.5f, 0.f}, {420.f, 140.f}, {0.f, 100.f});
    popup->ClickPlay = &PopupLayout::MakeButton(play, "Art/Home/Modes/BtnPlay");
    // Label and badge are children of the button, so hiding the button for the boss mode hides
    // them too.
    RectTransform& label = At("txtPlay", play, {0.5f, 0.5f}, {300.f, 100.f}, {0.f, 4.f});
    popup->txtPlay = &PopupLayout::Label(label, 60, "PLAY");
    RectTransform& ads = At("iconADs", play, {1.f, 1.f}, {84.f, 84.f}, {-20.f, -10.f});
    popup->iconADs = &PopupLayout::Sprite(ads, "Art/Home/Shop/AdsIcon");
    popup->iconADs->SetRaycastTarget(false);
    RectTransform& warning = At("TxtWarning", panel, {0.5f, 0.f}, {900.f, 60.f}, {0.f, 30.f});
    PopupLayout::Label(warning, 36, "Played all the rounds for the day").SetColor(HomeColors::rust);
    // Stays hidden until a press at the daily limit runs Warning, which shows it for half a
    // second.
    warning.gameObject().SetActive(false);
    popup->TxtWarning = &warning.gameObject();
});

} // namespace
