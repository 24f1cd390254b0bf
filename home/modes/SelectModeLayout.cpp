// The mode popup: a framed strip of the four mode cards that snaps the nearest to the centre
// (dragged, or stepped with the arrows), the chosen mode's name, reward line and gated play button.
#include "home/HomeColors.h"
#include "home/modes/CellSelectMode.h"
#include "home/modes/PopupSelectMode.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr engine::Vector2 kCard{520.f, 420.f};
// The step exceeds the card width by 60, which is the gap between neighbours.
constexpr float kCardStep = 580.f;

struct ModeArt {
    const char* picture;
    const char* label;
};

// Read with the panel index, so the order has to match kPanelNames and the NameMode values.
constexpr ModeArt kModes[] = {
    {"Art/Home/Modes/Campaign", "CAMPAIGN"},
    {"Art/Home/Modes/Endless", "ENDLESS"},
    {"Art/Home/Modes/Collection", "COLLECTION"},
    {"Art/Home/Modes/Boss", "BOSS"},
};

RectTransform& At(const char* name, RectTransform& parent, engine::Vector2 anchor, engine::Vector2 size,
                  engine::Vector2 position) {
    RectTransform& rect = PopupLayout::Placed(name, parent, anchor, size);
    rect.SetAnchoredPosition(position);
    return rect;
}

// Builds one card and its cell. The object name matters beyond the layout: OnCenterPanel compares
// it with kPanelNames to find the chosen mode. Cards are anchored to the content's left edge, at
// 260 + 580 * index: 260, 840, 1420 and 2000.
CellSelectMode& Card(RectTransform& content, int index) {
    RectTransform& card = At(PopupSelectMode::kPanelNames[index], content, {0.f, 0.5f}, kCard,
                             {kCard.x / 2.f + kCardStep * static_cast<float>(index), 0.f});
    // The card and its parts ignore raycasts, so a drag that begins on them reaches the strip
    // behind.
    PopupLayout::Sprite(card, "Art/Home/Modes/Card").SetRaycastTarget(false);
    RectTransform& art = At("btnIcon", card, {0.5f, 0.5f}, {480.f, 300.f}, {0.f, 40.f});
    engine::Image& picture = PopupLayout::Sprite(art, kModes[index].picture);
    picture.SetRaycastTarget(false);
    RectTransform& name = At("label", card, {0.5f, 0.f}, {480.f, 70.f}, {0.f, 50.f});
    engine::Text& label = PopupLayout::Label(name, 48, kModes[index].label);
    label.SetColor(HomeColors::slate);
    label.SetRaycastTarget(false);
    RectTransform& lock = At("imgLock", card, {0.5f, 0.5f}, {130.f, 130.f}, {0.f, 40.f});
    PopupLayout::Sprite(lock, "Art/Home/Modes/Lock").SetRaycastTarget(false);
    auto* cell = card.gameObject().AddComponent<CellSelectMode>();
    // The index is the NameMode value; SetData asks the gate with it, so a wrong one would show
    // another mode's lock.
    cell->mode.nameMode = static_cast<NameMode>(index);
    cell->btnIcon = &picture;
    cell->imgLock = &lock.gameObject();
    cell->gray.grayscale = true;
    return *cell;
}

void Arrow(RectTransform& panel, const char* name, const char* sprite, float x, engine::ScrollSnap& snap,
           int step) {
    RectTransform& rect = At(name, panel, {0.5f, 0.5f}, {110.f, 110.f}, {x, 60.f});
    engine::Button& button = PopupLayout::MakeButton(rect, sprite);
    // The target is worked out on the press from the panel current at that time; the Ref is tested
    // in case the strip is gone.
    button.onClick.AddListener([snap = engine::Ref<engine::ScrollSnap>(&snap), step] {
        if (snap)
            snap->GoToPanel(snap->currentPanel() + step);
    });
}

// A header chip that takes the player back to the home face, where the shop is.
engine::Button& ShopChip(RectTransform& panel, const char* name, const char* icon, float x) {
    RectTransform& rect = At(name, panel, {1.f, 1.f}, {96.f, 96.f}, {x, -62.f});
    engine::Button& button = PopupLayout::MakeButton(rect, "Art/Home/Modes/ChipRound");
    RectTransform& picture = At("icon", rect, {0.5f, 0.5f}, {72.f, 72.f}, {0.f, 0.f});
    PopupLayout::Sprite(picture, icon).SetRaycastTarget(false);
    return button;
}

// Builds the popup's object tree under the given root and stores the widgets in the popup's
// fields, which is how PopupSelectMode reaches them. Cards, dots and panel names share one index,
// so a further mode would have to be added to each of them at the same position.
engine::TemplateRegistration selectModeTemplate("PopupSelectMode", [](GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupSelectMode>();
    popup->popupID = PopupID::PopupSelectMode;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1500.f, 940.f});
    PopupLayout::Sprite(panel, "Art/Home/Modes/Panel");
    RectTransform& title = At("txtNameMode", panel, {0.5f, 1.f}, {800.f, 100.f}, {0.f, -62.f});
    popup->txtNameMode = &PopupLayout::Label(title, 68, "CAMPAIGN");
    // The chips stand left of the close button, measured from the panel's right edge: offsets -300
    // and -190, against -70 for the close.
    popup->coinShop = &ShopChip(panel, "coinShop", "Art/Home/Shop/Coin", -300.f);
    popup->hammerShop = &ShopChip(panel, "hammerShop", "Art/Home/Panel/IconHammer", -190.f);
    RectTransform& close = At("btnClose", panel, {1.f, 1.f}, {100.f, 100.f}, {-70.f, -62.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Settings/Close");

    // The window is 1240 wide, so a centred card leaves 300 of each neighbour visible: the next
    // centre is 580 away and its near edge 320, against a half width of 620.
    RectTransform& view = At("scrollSnap", panel, {0.5f, 0.5f}, {1240.f, 440.f}, {0.f, 60.f});
    PopupLayout::Sprite(view, "Art/Home/Modes/Strip");
    // Clips the row to the window; the content is 2260 wide and would otherwise run over the
    // panel.
    view.gameObject().AddComponent<engine::Mask>();
    auto* content = GameObject::Create("content", &view.transform())->AddComponent<RectTransform>();
    content->SetAnchorMin({0.5f, 0.5f});
    content->SetAnchorMax({0.5f, 0.5f});
    // With the pivot on the left edge, an offset of -260 puts the centre of card 0 on the centre
    // of the window. Card 2 would need -260 - 2 * 580 = -1420.
    content->SetPivot({0.f, 0.5f});
    content->SetSizeDelta({kCardStep * 3.f + kCard.x, kCard.y});
    content->SetAnchoredPosition({-kCard.x / 2.f, 0.f});
    auto* snap = view.gameObject().AddComponent<engine::ScrollSnap>();
    snap->SetContent(content);
    // Pushed in index order, since OnCenterPanel compares the position in lstCell with the chosen
    // index.
    for (int i = 0; i < 4; ++i)
        popup->lstCell.push_back(&Card(*content, i));
    Arrow(panel, "btnPrev", "Art/Home/Modes/ArrowLeft", -690.f, *snap, -1);
    Arrow(panel, "btnNext", "Art/Home/Modes/ArrowRight", 690.f, *snap, 1);
    popup->scrollSnap = snap;

    for (int i = 0; i < 4; ++i) {
        // Centres the four dots on the panel: -66, -22, 22 and 66.
        const float x = (static_cast<float>(i) - 1.5f) * 44.f;
        RectTransform& dot =
            At(("dot" + std::to_string(i)).c_str(), panel, {0.5f, 0.5f}, {28.f, 28.f}, {x, -190.f});
        PopupLayout::Sprite(dot, "Art/Home/Modes/DotOff").SetRaycastTarget(false);
        RectTransform& on = At("on", dot, {0.5f, 0.5f}, {28.f, 28.f}, {0.f, 0.f});
        PopupLayout::Sprite(on, "Art/Home/Modes/DotOn").SetRaycastTarget(false);
        // Only the lit overlay goes in the list; the unlit dot under it stays visible when the
        // overlay is off.
        popup->lstIcon.push_back(&on.gameObject());
    }

    RectTransform& reward = At("txtReward", panel, {0.5f, 0.5f}, {1000.f, 70.f}, {0.f, -245.f});
    popup->txtReward = &PopupLayout::Label(reward, 46);
    popup->txtReward->SetColor(HomeColors::steel);

    RectTransform& play = At("btnPlay", panel, {0.5f, 0.f}, {460.f, 150.f}, {0.f, 110.f});
    popup->btnPlay = &PopupLayout::MakeButton(play, "Art/Home/Modes/BtnPlay");
    RectTransform& label = At("txtTypeLockPlay", play, {0.5f, 0.5f}, {300.f, 110.f}, {20.f, 4.f});
    popup->txtTypeLockPlay = &PopupLayout::Label(label, 64, "FIGHT");
    RectTransform& lock = At("iconTypelock", play, {0.f, 0.5f}, {80.f, 80.f}, {70.f, 4.f});
    PopupLayout::Sprite(lock, "Art/Home/Modes/Lock").SetRaycastTarget(false);
    popup->iconTypelock = &lock.gameObject();
    RectTransform& ads = At("imgads", play, {1.f, 1.f}, {84.f, 84.f}, {-20.f, -10.f});
    PopupLayout::Sprite(ads, "Art/Home/Shop/AdsIcon").SetRaycastTarget(false);
    popup->imgads = &ads.gameObject();
    RectTransform& veil = PopupLayout::Stretched("imglockPlay", play);
    popup->imglockPlay = &PopupLayout::Sprite(veil, "Art/Home/Modes/BtnVeil");
    popup->imglockPlay->SetRaycastTarget(false);
    veil.gameObject().SetActive(false);

    RectTransform& warning = At("txtWarning", panel, {0.5f, 0.f}, {900.f, 60.f}, {0.f, 30.f});
    // Has no text until a press on play at the collection limit fills it.
    popup->txtWarning = &PopupLayout::Label(warning, 36);
    popup->txtWarning->SetColor(HomeColors::rust);
});

} // namespace
