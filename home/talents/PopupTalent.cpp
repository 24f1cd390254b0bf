/*
 * Shows the talent tree as a scrolling list that is built anew each time. OnShow resets the shared
 * numbering and then creates one LevelTalentUI per table row, whose SetUp draws the talent numbers
 * from it. Close destroys the rows again; since OnShow only adds, rows left behind would appear
 * twice.
 */
#include "home/talents/PopupTalent.h"

#include "home/talents/LevelTalentUI.h"
#include "home/talents/TalentTableData.h"

#include "framework/content/ContentPoolable.h"
#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <string>
#include <vector>

void PopupTalent::OnShow() {
    Popup::OnShow();
    // The counters are static and keep their values between shows. Without the reset, a tree of
    // two full rows would start at 7 the next time, and its cells would no longer match the
    // profile's counters.
    indexTalent = 1;
    indexTalentSpecial = 1;
    if (!group)
        return;
    // Table order sets both the place on screen and the numbering.
    for (const LevelTalentData& row : TalentTableData::Load().levelTalentDatas) {
        auto* rowUI =
            dynamic_cast<LevelTalentUI*>(Talven::GameCore::ContentPoolable::Emit(ItemID::levelTalentUI));
        // Stops instead of skipping: the next row would otherwise take the numbers of the one that
        // failed.
        if (!rowUI)
            return;
        // Named by level, so a scripted tap can reach one row's talents.
        rowUI->gameObject().setName("Level" + std::to_string(row.level));
        rowUI->transform().SetParent(group.get(), false);
        rowUI->transform().SetLocalScale({1.f, 1.f, 1.f});
        rowUI->SetUp(row);
    }
}

void PopupTalent::Close() {
    Popup::Close();
    if (!group)
        return;
    // Copied: destroying reorders the children.
    const std::vector<engine::Transform*> rows = group->children();
    for (engine::Transform* row : rows)
        engine::Destroy(&row->gameObject());
}

namespace {

using engine::RectTransform;

engine::TemplateRegistration talentTemplate("PopupTalent", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupTalent>();
    popup->popupID = PopupID::PopupTalent;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, {1560.f, 1000.f});
    PopupLayout::Sprite(panel, "Art/Home/Talents/Panel");
    RectTransform& title = PopupLayout::Placed("txtTitle", panel, {0.5f, 1.f}, {700.f, 100.f});
    title.SetAnchoredPosition({0.f, -55.f});
    PopupLayout::Label(title, 60, "TALENTS");

    RectTransform& viewport = PopupLayout::Placed("Viewport", panel, {0.5f, 0.f}, {1460.f, 840.f});
    viewport.SetPivot({0.5f, 0.f});
    viewport.SetAnchoredPosition({0.f, 30.f});
    PopupLayout::Sprite(viewport, "Art/Home/Talents/ListBack");
    viewport.gameObject().AddComponent<engine::Mask>();
    RectTransform& group = PopupLayout::Placed("group", viewport, {0.5f, 1.f}, {1400.f, 0.f});
    // Pivot at the top, so the list grows downwards from the upper edge as rows are added.
    group.SetPivot({0.5f, 1.f});
    auto* layout = group.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(16.f);
    // The layout only positions the rows; they keep the size set by their own template.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // Makes the content as tall as its rows. Three rows of 210 with gaps of 16 need 662 and fit
    // the viewport's 840; four need 888 and scroll.
    group.gameObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    popup->group = &group;
    auto* scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    scroll->SetViewport(&viewport);
    scroll->SetContent(&group);
    scroll->SetHorizontal(false);
    // Clamped keeps the list from being dragged past its ends.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);

    RectTransform& close = PopupLayout::Placed("btnClose", panel, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-30.f, -30.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Talents/Close");
});

} // namespace
