/*
 * Shows daily and weekly quests on two tabs, with a countdown and a row of reward chests for each.
 * Opening the popup selects the daily tab; QuestDay and QuestWeek switch sprites, list, scroll
 * content and chest row, and fill the list through Fill. Update runs the countdown and renews both
 * periods when they expire, whichever tab is open, then raises the reset events that the chests
 * listen to. The template at the end builds the layout, with the chests read from the quest
 * tables.
 */
#include "home/quests/PopupDailyQuest.h"

#include "home/HomeColors.h"
#include "home/quests/BonusDailyQuest.h"
#include "home/quests/QuestCell.h"
#include "home/quests/QuestDate.h"
#include "home/quests/QuestManager.h"
#include "home/quests/ReviewQuestBonus.h"
#include "home/quests/RewardDailyGroup.h"

#include "profile/User.h"
#include "profile/tables/TableJson.h"

#include "framework/GameEvent.h"
#include "framework/content/ContentPoolable.h"
#include "framework/popup/PopupLayout.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <optional>

// Days are not printed, so this suits spans under one day: 5 hours, 7 minutes and 9 seconds give
// "05:07:09". snprintf cuts the text at the buffer's size and always ends it.
std::string PopupDailyQuest::FormatDay(engine::TimeSpan left) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.Hours(), left.Minutes(), left.Seconds());
    return text;
}

// Like FormatDay with the days in front: 2 days, 3 hours, 4 minutes and 5 seconds give
// "02:03:04:05".
std::string PopupDailyQuest::FormatWeek(engine::TimeSpan left) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:%02d", left.Days(), left.Hours(), left.Minutes(),
                  left.Seconds());
    return text;
}

void PopupDailyQuest::OnEnable() {
    if (buttonDay) {
        // Removing first keeps a single listener when the popup is enabled again, so one press
        // switches the tab once.
        buttonDay->onClick.RemoveListener(this, &PopupDailyQuest::QuestDay);
        buttonDay->onClick.AddListener(this, &PopupDailyQuest::QuestDay);
    }
    if (buttonWeek) {
        buttonWeek->onClick.RemoveListener(this, &PopupDailyQuest::QuestWeek);
        buttonWeek->onClick.AddListener(this, &PopupDailyQuest::QuestWeek);
    }
}

void PopupDailyQuest::OnShow() {
    Popup::OnShow();
    // Each showing starts on the daily tab and refills it, even if the weekly tab was open last.
    QuestDay();
}

namespace {

// Swaps the picture on the button's own object; a missing button or image is skipped.
void SetSprite(engine::Button* button, const engine::Sprite* sprite) {
    if (!button)
        return;
    if (auto* image = button->gameObject().GetComponent<engine::Image>())
        image->SetSprite(sprite);
}

// Hides a list by scaling it to zero in x and y. The group stays active, so its cells and layout
// keep working and Fill can update a list that is not on view.
void Show(engine::RectTransform* group, bool shown) {
    if (group)
        group->SetLocalScale(shown ? engine::Vector3{1.f, 1.f, 1.f} : engine::Vector3{0.f, 0.f, 1.f});
}

} // namespace

// Switches the popup to the daily tab. QuestWeek mirrors it, so a change to one usually belongs in
// the other.
void PopupDailyQuest::QuestDay() {
    isWeekQuest = false;
    // The first sprite is for the selected tab and the second for the other one; with fewer than
    // two the tabs keep their look.
    if (spriteButton.size() >= 2) {
        SetSprite(buttonDay.get(), spriteButton[0]);
        SetSprite(buttonWeek.get(), spriteButton[1]);
    }
    Show(groupQuest.get(), true);
    Show(groupQuestWeek.get(), false);
    // Both lists share one scroll view, so it must be pointed at the list now shown or dragging
    // would move the hidden one.
    if (scroll)
        scroll->SetContent(groupQuest.get());
    // The list is filled before the chest row is switched on. Activating the row enables its
    // chests, and their OnEnable redraws them from the current points.
    SetUp();
    if (rewardDaily)
        rewardDaily->SetActive(true);
    if (rewardWeek)
        rewardWeek->SetActive(false);
}

void PopupDailyQuest::QuestWeek() {
    isWeekQuest = true;
    if (spriteButton.size() >= 2) {
        SetSprite(buttonDay.get(), spriteButton[1]);
        SetSprite(buttonWeek.get(), spriteButton[0]);
    }
    Show(groupQuest.get(), false);
    Show(groupQuestWeek.get(), true);
    if (scroll)
        scroll->SetContent(groupQuestWeek.get());
    SetUpWeek();
    if (rewardDaily)
        rewardDaily->SetActive(false);
    if (rewardWeek)
        rewardWeek->SetActive(true);
}

void PopupDailyQuest::SetUp() {
    if (groupQuest)
        Fill(*groupQuest, false);
}

void PopupDailyQuest::SetUpWeek() {
    if (groupQuestWeek)
        Fill(*groupQuestWeek, true);
}

// Brings one list in line with the profile. The first fill creates the cells and later ones reuse
// them, so switching tabs does not emit new cells each time. Without profile data nothing changes.
void PopupDailyQuest::Fill(engine::RectTransform& group, bool week) {
    User& user = User::Instance();
    if (!user.userData)
        return;
    // This member holds the list that was filled last, which after a renewal in Update need not be
    // the one on the open tab.
    quests = week ? user.DailyQuestWeek() : user.DailyQuest();
    if (group.childCount() == 0) {
        for (const auto& quest : quests) {
            auto* cell = dynamic_cast<QuestCell*>(Talven::GameCore::ContentPoolable::Emit(ItemID::QuestCell));
            // The pool hands out a general type; if it yields nothing or something other than a
            // quest cell, the fill ends here.
            if (!cell)
                return;
            // Passing false keeps the cell's local values instead of its world pose, and the scale
            // is then set outright. This matters because the group may be scaled to zero at the
            // time.
            cell->transform().SetParent(&group, false);
            cell->transform().SetLocalScale({1.f, 1.f, 1.f});
            // The period is set before SetUp so that the cell already knows it there. The reuse
            // path below does not set it again, since a cell stays in the group of its period.
            cell->isQuestWeek = week;
            cell->SetUp(quest);
        }
        return;
    }
    const auto& children = group.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto* cell = children[i]->gameObject().GetComponent<QuestCell>();
        if (!cell)
            continue;
        // Cells and quests are paired by index. With 6 cells and 4 quests, cells 0 to 3 are filled
        // and 4 and 5 are hidden; a longer list later brings them back. No cells are added on this
        // path.
        const bool used = i < quests.size();
        cell->gameObject().SetActive(used);
        if (used)
            cell->SetUp(quests[i]);
    }
}

// Works out the time left in both periods on every frame, shows that of the open tab, and renews a
// period once its time is below zero. Without profile data there is nothing to count.
void PopupDailyQuest::Update() {
    User& user = User::Instance();
    if (!user.userData)
        return;
    const engine::DateTime now = engine::Clock::Now();
    const std::optional<engine::DateTime> day = engine::DateTime::Parse(user.DateStartQuest());
    const std::optional<engine::DateTime> week = engine::DateTime::Parse(user.DateStartQuestWeek());
    // The period ends one kDay after its start date. A date that cannot be parsed gives -1 tick,
    // which counts as expired, so the renewal below also covers a profile with no usable date.
    const engine::TimeSpan dayLeft = day ? day->Add(QuestManager::kDay) - now : engine::TimeSpan{-1};
    const engine::TimeSpan weekLeft = week ? week->Add(QuestManager::kWeek) - now : engine::TimeSpan{-1};
    // The text is set before the checks below, so a date renewed there reaches the clock on the
    // next Update.
    formattedTime = isWeekQuest ? FormatWeek(weekLeft) : FormatDay(dayLeft);
    if (timeRemain)
        timeRemain->SetText(formattedTime);
    QuestManager* manager = QuestManager::Instance();
    // Exactly zero left does not count as expired. The order matters: InitQuest renews the quests,
    // SetUp redraws the list from them, and only then do the listeners hear of the reset. A start
    // date left in the past would bring this branch back on the next Update.
    if (dayLeft.ticks < 0 && manager) {
        manager->InitQuest();
        SetUp();
        GameEvent::OnResetDailyQuest.Invoke();
    }
    // Checked apart from the day, so both periods can be renewed in the same frame.
    if (weekLeft.ticks < 0 && manager) {
        manager->InitQuestWeek();
        SetUpWeek();
        GameEvent::OnResetWeekQuest.Invoke();
    }
}

namespace {

using engine::RectTransform;

constexpr engine::Vector2 kPanelSize{1600.f, 1000.f};
constexpr float kBarWidth = 1100.f;

// Makes an empty list that hangs from the top of the viewport. Its height starts at 0 and the
// fitter sets it from the cells, and with the pivot at the top the list grows downwards.
RectTransform& QuestGroup(const char* name, RectTransform& viewport) {
    RectTransform& group = PopupLayout::Placed(name, viewport, {0.5f, 1.f}, {1440.f, 0.f});
    group.SetPivot({0.5f, 1.f});
    auto* layout = group.gameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(12.f);
    // The layout only positions the cells and leaves them the size they come with.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The scroll range follows from this height, so it adapts to the number of cells without any
    // code in Fill.
    auto* fitter = group.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    return group;
}

// The points bar and five chests of one tab, from the chests of its quest table.
engine::GameObject& ChestRow(const char* name, RectTransform& panel, const char* table, bool week) {
    RectTransform& row = PopupLayout::Placed(name, panel, {0.5f, 1.f}, {1300.f, 170.f});
    row.SetAnchoredPosition({0.f, -290.f});
    RectTransform& bar = PopupLayout::Placed("slider", row, {0.5f, 0.f}, {kBarWidth, 30.f});
    bar.SetAnchoredPosition({-60.f, 30.f});
    PopupLayout::Sprite(bar, "Art/Home/Quests/BarBack").SetRaycastTarget(false);
    RectTransform& fill = PopupLayout::Stretched("Fill", bar);
    PopupLayout::Sprite(fill, "Art/Home/Quests/BarFill").SetRaycastTarget(false);
    auto* slider = bar.gameObject().AddComponent<engine::Slider>();
    slider->SetFillRect(&fill);
    slider->SetMinValue(0.f);
    // The bar runs from 0 to 100 points, the same 100 that the chest positions below are divided
    // by; the two must change together.
    slider->SetMaxValue(100.f);
    // The slider is only a display, so the player cannot drag it.
    slider->SetInteractable(false);
    // The group component gets the slider, the value text and its period.
    auto* group = row.gameObject().AddComponent<RewardDailyGroup>();
    group->slider = slider;
    group->isWeekQuest = week;
    RectTransform& points = PopupLayout::Placed("sliderValue", row, {1.f, 0.f}, {200.f, 60.f});
    points.SetAnchoredPosition({-90.f, 30.f});
    group->sliderValue = &PopupLayout::Label(points, 40);
    group->sliderValue->SetColor(HomeColors::slate);

    const auto& chests = TableJson::Array(TableJson::LoadResource(table), "chests");
    // One chest is made for each entry of the table, so their number and thresholds are changed in
    // the data and not here.
    for (std::size_t i = 0; i < chests.size(); ++i) {
        auto* chest = PopupLayout::Placed("chest" + std::to_string(i + 1), row, {0.5f, 0.f}, {120.f, 120.f})
                          .gameObject()
                          .AddComponent<BonusDailyQuest>();
        TableJson::Read(chests[i], "processNeeded", chest->processNeeded);
        TableJson::Read(chests[i], "bonusIndex", chest->bonusIndex);
        TableJson::Read(chests[i], "rewardId", chest->bonus.rewardId);
        TableJson::Read(chests[i], "rewardAmount", chest->bonus.rewardAmount);
        chest->isWeekQuest = week;
        // The chest was created through Placed, which gives a RectTransform, so the static cast
        // holds.
        auto& rect = static_cast<RectTransform&>(chest->transform());
        // Puts the chest over its threshold on the bar. The bar is centred at -60 and 1100 wide,
        // so it runs from -610 to 490: a threshold of 20 lands at -390, 50 at -60 and 100 at the
        // right end, 490. Since kBarWidth is a float, the division by 100 keeps its fraction.
        rect.SetAnchoredPosition({-60.f - kBarWidth / 2.f + kBarWidth * chest->processNeeded / 100.f, 100.f});
        chest->spriteClosed = engine::SpriteLibrary::Get("Art/Home/Quests/Chest");
        chest->spriteOpen = engine::SpriteLibrary::Get("Art/Home/Quests/ChestOpen");
        chest->iconReward = &PopupLayout::Sprite(rect, "Art/Home/Quests/Chest");
        // The chest picture itself is the button; ButtonClaim is attached in the chest's OnEnable,
        // not here.
        chest->claimButton = rect.gameObject().AddComponent<engine::Button>();
        chest->claimButton->SetTargetGraphic(chest->iconReward.get());
        RectTransform& need = PopupLayout::Placed("txtNeed", rect, {0.5f, 0.f}, {120.f, 40.f});
        need.SetAnchoredPosition({0.f, -70.f});
        PopupLayout::Label(need, 28, std::to_string(chest->processNeeded)).SetColor(HomeColors::steel);
        RectTransform& tick = PopupLayout::Placed("iconTick", rect, {0.5f, 0.5f}, {70.f, 70.f});
        chest->iconTick = &PopupLayout::Sprite(tick, "Art/Home/Quests/Tick");
        chest->iconTick->SetRaycastTarget(false);
        RectTransform& bubble = PopupLayout::Placed("reviewQuestBonus", rect, {0.5f, 1.f}, {170.f, 130.f});
        bubble.SetAnchoredPosition({0.f, 70.f});
        PopupLayout::Sprite(bubble, "Art/Home/Quests/Bubble").SetRaycastTarget(false);
        auto* review = bubble.gameObject().AddComponent<ReviewQuestBonus>();
        RectTransform& icon = PopupLayout::Placed("iconReward", bubble, {0.5f, 0.6f}, {64.f, 64.f});
        review->iconReward = icon.gameObject().AddComponent<engine::Image>();
        RectTransform& amount = PopupLayout::Placed("amountReward", bubble, {0.5f, 0.2f}, {160.f, 40.f});
        review->amountReward = &PopupLayout::Label(amount, 30);
        review->amountReward->SetColor(HomeColors::slate);
        chest->reviewQuestBonus = review;
        // The preview bubble starts hidden. ButtonClaim shows it when a chest is pressed before
        // its threshold is reached, and the chest's SetUp hides it again.
        bubble.gameObject().SetActive(false);
    }
    return row.gameObject();
}

// Both tabs are built with the selected look; QuestDay and QuestWeek then set the right sprite on
// each.
engine::Button& Tab(RectTransform& panel, const char* name, const char* label, float x) {
    RectTransform& tab = PopupLayout::Placed(name, panel, {0.5f, 1.f}, {300.f, 90.f});
    tab.SetAnchoredPosition({x, -150.f});
    return PopupLayout::MakeButton(tab, "Art/Home/Quests/TabOn", label);
}

// Assembles the popup from the helpers above and stores each part in the field that the tab and
// timer code uses.
engine::TemplateRegistration questTemplate("PopupDailyQuest", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupDailyQuest>();
    popup->popupID = PopupID::PopupDailyQuest;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, kPanelSize);
    PopupLayout::Sprite(panel, "Art/Home/Quests/Panel");
    RectTransform& title = PopupLayout::Placed("txtTitle", panel, {0.5f, 1.f}, {700.f, 100.f});
    title.SetAnchoredPosition({0.f, -55.f});
    PopupLayout::Label(title, 60, "QUESTS");

    popup->buttonDay = &Tab(panel, "buttonDay", "DAILY", -500.f);
    popup->buttonWeek = &Tab(panel, "buttonWeek", "WEEKLY", -180.f);
    // The order is fixed by QuestDay and QuestWeek: selected first, unselected second.
    popup->spriteButton = {engine::SpriteLibrary::Get("Art/Home/Quests/TabOn"),
                           engine::SpriteLibrary::Get("Art/Home/Quests/TabOff")};
    RectTransform& clock = PopupLayout::Placed("timeRemain", panel, {0.5f, 1.f}, {420.f, 80.f});
    clock.SetAnchoredPosition({480.f, -150.f});
    PopupLayout::Sprite(clock, "Art/Home/Quests/Clock").SetRaycastTarget(false);
    popup->timeRemain = &PopupLayout::Label(PopupLayout::Stretched("text", clock), 40);

    // Each row gets the table and the flag of the same period; mixing them would show one period's
    // chests against the other's points.
    popup->rewardDaily = &ChestRow("rewardDaily", panel, QuestManager::kDailyTable, false);
    popup->rewardWeek = &ChestRow("rewardWeek", panel, QuestManager::kWeeklyTable, true);
    // The weekly row starts hidden to match the daily tab, which OnShow selects.
    popup->rewardWeek->SetActive(false);

    RectTransform& viewport = PopupLayout::Placed("Viewport", panel, {0.5f, 0.f}, {1480.f, 520.f});
    viewport.SetPivot({0.5f, 0.f});
    viewport.SetAnchoredPosition({0.f, 40.f});
    PopupLayout::Sprite(viewport, "Art/Home/Quests/ListBack");
    // Clips both lists to the viewport, so cells scrolled past its edge are not drawn over the
    // chests or tabs.
    viewport.gameObject().AddComponent<engine::Mask>();
    popup->groupQuest = &QuestGroup("groupQuest", viewport);
    popup->groupQuestWeek = &QuestGroup("groupQuestWeek", viewport);
    popup->scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
    popup->scroll->SetViewport(&viewport);
    // The daily list is the first content, and each tab switch replaces it.
    popup->scroll->SetContent(popup->groupQuest.get());
    popup->scroll->SetHorizontal(false);
    // Clamped stops the list at its ends, with no overshoot and spring back.
    popup->scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);

    RectTransform& close = PopupLayout::Placed("btnClose", panel, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-30.f, -30.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Quests/Close");
});

} // namespace
