/*
 * Runs the heroes popup and registers the template that builds it. A slot selection arrives
 * through GameEvent::OnSelectHero, is turned into an item id from the profile, looked up in the
 * SkinManager on the same object, and ends in SetSkin, which dresses the large figure.
 * GameEvent::OnSelectSkinOld reaches SetSkin directly with a text. The entry last looked up is
 * static, so it is shared by all instances and outlives each of them.
 */
#include "home/heroes/HeroesPopup.h"

#include "home/heroes/HeroSkinFigure.h"

#include "home/carupgrade/GarageLayout.h"
#include "home/heroes/ButtonSelectHero.h"

#include "profile/User.h"

#include "framework/GameEvent.h"
#include "framework/content/ContentPoolable.h"
#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

// Starts from the player slot each time, rebuilds the grid with one cell per owned skin, and
// raises the selection event last, when the popup is already listening.
void HeroesPopup::OnEnable() {
    heroSelect = HeroSelect::Player;
    // Each listener is removed before it is added, so enabling twice without a disable between
    // them does not make a handler run twice per event.
    GameEvent::OnSelectHero.RemoveListener(this, &HeroesPopup::OnSelectHero);
    GameEvent::OnSelectHero.AddListener(this, &HeroesPopup::OnSelectHero);
    GameEvent::OnSelectSkinOld.RemoveListener(this, &HeroesPopup::SetSkin);
    GameEvent::OnSelectSkinOld.AddListener(this, &HeroesPopup::SetSkin);
    if (engine::Transform* parent = groupSkin.get()) {
        // Copied: destroying reorders the children.
        const std::vector<engine::Transform*> cells = parent->children();
        for (engine::Transform* cell : cells)
            engine::Destroy(&cell->gameObject());
        const SkinManager* registry = gameObject().GetComponent<SkinManager>();
        User& user = User::Instance();
        // Without loaded user data the list is empty, and the grid simply stays cleared.
        const std::vector<ItemID> owned = user.userData ? user.ListCharSkin() : std::vector<ItemID>{};
        for (ItemID id : owned) {
            if (registry)
                registry->GetCurrentSkin(id, skinTemp);
            // The cells carry no hero: they show their frame only.
            Mirel_Game::Item* cell = Talven::GameCore::ContentPoolable::Emit(ItemID::itemSkin);
            // Every pass asks for the same item, so the first failure ends the filling and leaves
            // the cells made so far.
            if (!cell)
                break;
            cell->transform().SetParent(parent, false);
            cell->transform().SetLocalScale({1.f, 1.f, 1.f});
        }
    }
    // This also calls the popup's own OnSelectHero, which puts the player's current skin on the
    // figure.
    GameEvent::OnSelectHero.Invoke(HeroSelect::Player);
}

void HeroesPopup::OnDisable() {
    GameEvent::OnSelectHero.RemoveListener(this, &HeroesPopup::OnSelectHero);
    GameEvent::OnSelectSkinOld.RemoveListener(this, &HeroesPopup::SetSkin);
    Popup::OnDisable();
}

// Reads the skin the profile holds for a slot. The result is ItemID::None when no user data is
// loaded.
ItemID HeroesPopup::SlotSkin(HeroSelect slot) {
    User& user = User::Instance();
    if (!user.userData)
        return ItemID::None;
    switch (slot) {
    case HeroSelect::Player:
        return user.CurrentPlayerSkin();
    case HeroSelect::Bot1:
        return user.CurrentBot1Skin();
    case HeroSelect::Bot2:
        return user.CurrentBot2Skin();
    case HeroSelect::Bot3:
        return user.CurrentBot3Skin();
    }
    // Reached only by a value outside the four enumerators. With no default in the switch, a
    // compiler can still warn when a new slot is left out.
    return ItemID::None;
}

void HeroesPopup::OnSelectHero(HeroSelect slot) {
    heroSelect = slot;
    // A lookup without a match leaves currentSkin untouched, so SetSkin below then gets the name
    // of the entry found before it.
    if (const SkinManager* registry = gameObject().GetComponent<SkinManager>())
        registry->GetCurrentSkin(SlotSkin(slot), currentSkin);
    SetSkin(ToString(currentSkin.skinID));
}

void HeroesPopup::SetSkin(const std::string& text) {
    engine::SkeletonGraphic* figure = skeletonGraphic.get();
    // A figure without usable skeleton data gets it loaded from dataAsset first. If it is still
    // not valid afterwards, Wear only empties the two lists.
    if (figure && !figure->valid() && !dataAsset.empty())
        figure->SetSkeletonData(dataAsset);
    HeroSkinFigure::Wear(figure, text, skins, skinsNV);
}

namespace {

using engine::RectTransform;

constexpr float kFigureScale = 220.f;

// As a namespace-scope object this registers the builder by being constructed, with no call from
// elsewhere. The lambda builds the object tree and fills the references that the popup's methods
// use.
engine::TemplateRegistration heroesTemplate("PopupHeroes", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<HeroesPopup>();
    popup->popupID = PopupID::PopupHeroes;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));
    // The registry must sit on the popup's own object, because OnEnable and OnSelectHero look for
    // it there with GetComponent.
    root.AddComponent<SkinManager>()->skinDatas = SkinManager::FromHeroTables();

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1760.f, 980.f});
    PopupLayout::Sprite(panel, "Art/Home/Garage/Panel");
    GarageLayout::Text(panel, "txtTitle", {0.5f, 1.f}, {0.f, -62.f}, {700.f, 100.f}, 64, false)
        .SetText("HEROES");
    RectTransform& close = PopupLayout::Placed("btnClose", panel, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-70.f, -66.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Garage/Close");

    RectTransform& stage = PopupLayout::Placed("Stage", panel, {0.23f, 0.5f}, {700.f, 760.f});
    stage.SetAnchoredPosition({0.f, -50.f});
    PopupLayout::Sprite(stage, "Art/Home/Garage/Stage");
    RectTransform& figure = PopupLayout::Placed("skeletonGraphic", stage, {0.5f, 0.24f}, {0.f, 0.f});
    figure.SetLocalScale({kFigureScale, kFigureScale, 1.f});
    popup->skeletonGraphic = figure.gameObject().AddComponent<engine::SkeletonGraphic>();
    popup->skeletonGraphic->SetRaycastTarget(false);
    // Animation, loop and skin are chosen before SetSkeletonData, so they are in place when the
    // data arrives.
    popup->skeletonGraphic->startingAnimation = "idle";
    popup->skeletonGraphic->startingLoop = true;
    popup->skeletonGraphic->initialSkinName = "main";
    popup->dataAsset = "Hero";
    popup->skeletonGraphic->SetSkeletonData(popup->dataAsset);

    // Both arrays are indexed by the HeroSelect value, cast from i below, so their order has to
    // follow the enum: player first, then the three bots.
    const char* names[4] = {"PlayerBtn", "Bot1Btn", "Bot2Btn", "Bot3Btn"};
    const char* icons[4] = {"main", "char_blue", "char_deadpool", "char_minion"};
    for (int i = 0; i < 4; ++i) {
        RectTransform& slot = PopupLayout::Placed(names[i], panel, {0.72f, 1.f}, {130.f, 130.f});
        // The four slots stand at -270, -90, 90 and 270 around the anchor, which leaves 50 between
        // buttons 130 wide.
        slot.SetAnchoredPosition({-270.f + 180.f * static_cast<float>(i), -230.f});
        auto* button = slot.gameObject().AddComponent<ButtonSelectHero>();
        button->heroSelect = static_cast<HeroSelect>(i);
        button->selectBtn = &PopupLayout::MakeButton(slot, "Art/Home/Garage/SlotButton");
        RectTransform& icon = PopupLayout::Placed("iconHero", slot, {0.5f, 0.5f}, {104.f, 104.f});
        icon.SetAnchoredPosition({0.f, 4.f});
        button->iconHero = &PopupLayout::Sprite(icon, std::string("Art/IconBot/") + icons[i]);
        // The icon and the focus mark lie over the button, so neither may catch the touches meant
        // for it.
        button->iconHero->SetRaycastTarget(false);
        RectTransform& mark = PopupLayout::Placed("imageSelect", slot, {0.5f, 0.5f}, {156.f, 156.f});
        PopupLayout::Sprite(mark, "Art/Home/Garage/SlotFocus").SetRaycastTarget(false);
        button->imageSelect = &mark.gameObject();
    }

    RectTransform& viewport = PopupLayout::Placed("Viewport", panel, {0.72f, 0.f}, {920.f, 560.f});
    viewport.SetPivot({0.5f, 0.f});
    viewport.SetAnchoredPosition({0.f, 50.f});
    PopupLayout::Sprite(viewport, "Art/Home/Garage/StatsBack");
    viewport.gameObject().AddComponent<engine::Mask>();
    // The height starts at 0 and comes from the size fitter below. With the pivot at the top,
    // added rows extend the group downwards.
    RectTransform& group = PopupLayout::Placed("groupSkin", viewport, {0.5f, 1.f}, {900.f, 0.f});
    group.SetPivot({0.5f, 1.f});
    group.SetAnchoredPosition({0.f, -16.f});
    auto* grid = group.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({170.f, 185.f});
    grid->SetSpacing({10.f, 12.f});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five cells of 170 with four gaps of 10 take 890, which fits the group's width of 900. Three
    // rows need 3 * 185 + 2 * 12 = 579, more than the viewport's 560, so scrolling matters from
    // the third row on.
    grid->SetConstraintCount(5);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    group.gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    popup->groupSkin = &group;
    auto* scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetViewport(&viewport);
    scroll->SetContent(&group);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
});

} // namespace
