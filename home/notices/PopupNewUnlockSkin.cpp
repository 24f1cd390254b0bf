/*
 * Builds the popup that presents a newly unlocked hero skin and dresses its figure. The template
 * creates the skeleton graphic and gives it data only when the hero's skeleton resource can be
 * located. SetData is then called on the built popup with the name of the unlocked skin, and hands
 * the figure over to be dressed.
 */
#include "home/notices/PopupNewUnlockSkin.h"

#include "home/heroes/HeroSkinFigure.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The matching is left to HeroSkinFigure::Wear; the popup only supplies its figure and its two
// skin lists.
void PopupNewUnlockSkin::SetData(const std::string& skinUnlock) {
    HeroSkinFigure::Wear(skeletonGraphic.get(), skinUnlock, skins, skinsNV);
}

namespace {

using engine::RectTransform;

constexpr float kFigureScale = 150.f;

engine::TemplateRegistration unlockSkinTemplate("PopupNewUnlockSkin", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupNewUnlockSkin>();
    popup->popupID = PopupID::PopupNewUnlockSkin;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {980.f, 760.f});
    PopupLayout::Sprite(panel, "Art/Home/Notices/Panel");
    RectTransform& header = PopupLayout::Placed("Header", panel, {0.5f, 0.915f}, {980.f, 130.f});
    PopupLayout::Sprite(header, "Art/Home/Shop/Header");
    PopupLayout::Label(PopupLayout::Stretched("txtTitle", header), 60, "NEW SKIN UNLOCKED!");
    RectTransform& burst = PopupLayout::Placed("burst", panel, {0.5f, 0.5f}, {520.f, 520.f});
    PopupLayout::Sprite(burst, "Art/Home/Notices/Burst").SetRaycastTarget(false);
    RectTransform& figure = PopupLayout::Placed("skeletonGraphic", panel, {0.5f, 0.24f}, {300.f, 400.f});
    // The component is added whether or not the hero's art exists, so skeletonGraphic is set in
    // both cases and only its data may be lacking.
    popup->skeletonGraphic = figure.gameObject().AddComponent<engine::SkeletonGraphic>();
    popup->skeletonGraphic->SetRaycastTarget(false);
    // The hero figure comes with the heroes' art; until it is there the popup shows its burst alone.
    if (engine::Resources::Locate(std::string("Skeleton/") + PopupNewUnlockSkin::kHeroFigure, ".json")) {
        // The starting state, idle in a loop on the skin "main", is in place before the skeleton
        // data is assigned below.
        popup->skeletonGraphic->startingAnimation = "idle";
        popup->skeletonGraphic->startingLoop = true;
        popup->skeletonGraphic->initialSkinName = "main";
        popup->skeletonGraphic->SetSkeletonData(PopupNewUnlockSkin::kHeroFigure);
    }
    // The figure is in world units, 100 reference pixels each; drawn at one and a half times that.
    figure.SetLocalScale({kFigureScale, kFigureScale, 1.f});
    // The OK button is the popup's close button, so it needs no handler of its own here.
    RectTransform& ok = PopupLayout::Placed("btnClose", panel, {0.5f, 0.08f}, {300.f, 100.f});
    popup->btnClose = &PopupLayout::MakeButton(ok, "Art/Home/Notices/BtnGo", "OK");
});

} // namespace
