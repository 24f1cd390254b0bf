/*
 * Fills the reward calendar from the manager's day list and builds the popup's objects in code.
 * SetUp is the one path that hands data to the cells: opening the popup runs it, the manager's
 * refresh event runs it, and Update runs it when the manager turns finished. Cells and days are
 * matched by index, so the builder has to add the cells in day order. A single countdown object
 * serves the whole row and is moved to the cell that waits for its day.
 */
#include "home/calendar/PopupDailyReward.h"

#include "home/DailyRewardManager.h"
#include "home/HomeColors.h"
#include "home/calendar/DailyRewardCellView.h"
#include "home/calendar/TimeCoutDownDaily.h"

#include "battle/popups/ItemValueCell.h"

#include "framework/popup/PopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr engine::Vector2 kCountdownPosition{6.9f, 16.33f};

} // namespace

void PopupDailyReward::OnShow() {
    canClaim = false;
    Popup::OnShow();
    SetUp();
    DailyRewardManager* manager = DailyRewardManager::Instance();
    if (manager && manager->IsFinished())
        manager->RefreshData();
    if (manager) {
        // Clearing first leaves one subscription however often the popup is shown. It drops the
        // event's other listeners too, so a new one elsewhere has to be added after this point.
        manager->OnRefeshDaily.RemoveAllListeners();
        manager->OnRefeshDaily.AddListener(this, &PopupDailyReward::SetUp);
    }
    // Children keep their unscaled layout units: at 0.8 the 1760 by 680 panel is drawn as 1408 by
    // 544.
    if (panel)
        panel->SetLocalScale({kPanelScale, kPanelScale, 1.f});
}

void PopupDailyReward::SetUp() {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    if (!manager)
        return;
    // Hidden before the loop, so it stays off when no day qualifies, for example when all are
    // claimed.
    if (timeCoutDown)
        timeCoutDown->gameObject().SetActive(false);
    const std::vector<DailyRewardData> days = manager->GetRewardDatas();
    // Walks the cells, not the days: a cell without a day is switched off, and a day without a
    // cell is not shown.
    for (std::size_t i = 0; i < dailyRewardCells.size(); ++i) {
        DailyRewardCellView* cell = dailyRewardCells[i].get();
        if (!cell)
            continue;
        if (i < days.size()) {
            cell->gameObject().SetActive(true);
            cell->SetData(days[i]);
        } else {
            cell->gameObject().SetActive(false);
        }
        const auto day = static_cast<std::int32_t>(i);
        // The countdown belongs to the first unreached day after a claimed one. With days 0 to 2
        // claimed and 3 and 4 not reached, index 3 matches and index 4 does not, as its previous
        // day is unclaimed. Index 0 has no previous day to ask about.
        if (i >= 1 && i < days.size() && manager->StateOf(day) == DailyRewardState::NotAchieve &&
            manager->StateOf(day - 1) == DailyRewardState::Claimed && timeCoutDown) {
            // The position is set after the move because it is measured inside the new parent
            // cell.
            timeCoutDown->SetParent(&cell->transform(), false);
            timeCoutDown->SetAnchoredPosition(kCountdownPosition);
            timeCoutDown->gameObject().SetActive(true);
        }
    }
    // Remembers that the finished state was already handled, which is what stops Update from
    // refreshing again on the next frame.
    canClaim = manager->IsFinished();
}

// Refreshes once when the manager becomes finished. If it is still finished afterwards, SetUp
// leaves canClaim true and later frames return early; if the refresh cleared it, canClaim is false
// and Update waits for the next time.
void PopupDailyReward::Update() {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    if (canClaim || !manager || !manager->IsFinished())
        return;
    manager->RefreshData();
    SetUp();
}

namespace {

using engine::RectTransform;

constexpr engine::Vector2 kPanelSize{1760.f, 680.f};
constexpr engine::Vector2 kCellSize{210.f, 300.f};
constexpr engine::Vector2 kLastCellSize{330.f, 300.f};
constexpr float kCellGap = 18.f;

// Takes a zero-based day and the x of the cell's left edge. The cell is placed by its centre, so
// half its width is added: day 0 at x 31 is centred at 136, and the wider last day at 1399 is
// centred at 1564.
DailyRewardCellView& BuildCell(RectTransform& parent, int day, float x) {
    const bool last = day == 6;
    RectTransform& rect = PopupLayout::Placed("Day" + std::to_string(day + 1), parent, {0.f, 0.5f},
                                              last ? kLastCellSize : kCellSize);
    rect.SetAnchoredPosition({x + (last ? kLastCellSize.x : kCellSize.x) / 2.f, -10.f});
    auto* cell = rect.gameObject().AddComponent<DailyRewardCellView>();
    cell->bgRoot = &PopupLayout::Sprite(rect, "Art/Home/Calendar/DayCell");
    cell->btnCelDay = rect.gameObject().AddComponent<engine::Button>();
    cell->btnCelDay->SetTargetGraphic(cell->bgRoot.get());

    RectTransform& title = PopupLayout::Placed("textDay", rect, {0.5f, 1.f}, {200.f, 60.f});
    title.SetAnchoredPosition({0.f, -38.f});
    cell->textDay = &PopupLayout::Label(title, 40);
    cell->textDay->SetColor(HomeColors::slate);

    engine::GameObject& reward = engine::Templates::Build("ItemValueCell", &rect);
    if (auto* rewardRect = reward.GetComponent<RectTransform>())
        rewardRect->SetAnchoredPosition({0.f, -10.f});
    // An entry is added even when the template has no ItemValueCell, so the list can hold an empty
    // reference; the next line tests for it.
    cell->itemValueCells.emplace_back(reward.GetComponent<ItemValueCell>());
    if (ItemValueCell* value = cell->itemValueCells.back().get(); value && value->txtValue)
        value->txtValue->SetColor(HomeColors::slate);

    // Made after the reward so that the lock and tick draw over it. Neither takes raycasts, so a
    // tap on them lands on the cell's button background.
    RectTransform& lock = PopupLayout::Stretched("imgBGLock", rect);
    cell->imgBGLock = &PopupLayout::Sprite(lock, "Art/Home/Calendar/Done");
    cell->imgBGLock->SetRaycastTarget(false);
    RectTransform& tick = PopupLayout::Placed("imgTick", rect, {0.5f, 0.5f}, {120.f, 120.f});
    cell->imgTick = &PopupLayout::Sprite(tick, "Art/Home/Calendar/Tick");
    cell->imgTick->SetRaycastTarget(false);
    // A badge on the corner, clear of the day's title.
    RectTransform& ads = PopupLayout::Placed("imgAds", rect, {1.f, 1.f}, {60.f, 60.f});
    ads.SetAnchoredPosition({-4.f, -4.f});
    PopupLayout::Sprite(ads, "Art/Home/Calendar/AdMarker").SetRaycastTarget(false);
    cell->imgAds = &ads.gameObject();
    return *cell;
}

engine::TemplateRegistration dailyRewardTemplate("PopupDailyReward", [](engine::GameObject& root) {
    PopupLayout::Root(root);
    auto* popup = root.AddComponent<PopupDailyReward>();
    popup->popupID = PopupID::PopupDailyReward;
    popup->SetAnimator(&PopupLayout::OpenCloseAnimator(root));

    RectTransform& panel = PopupLayout::Placed("Panel", root.transform(), {0.5f, 0.5f}, kPanelSize);
    PopupLayout::Sprite(panel, "Art/Home/Calendar/Panel");
    popup->panel = &panel;
    RectTransform& title = PopupLayout::Placed("txtTitle", panel, {0.5f, 1.f}, {900.f, 110.f});
    title.SetAnchoredPosition({0.f, -62.f});
    PopupLayout::Label(title, 64, "DAILY REWARD");
    RectTransform& hint = PopupLayout::Placed("txtHint", panel, {0.5f, 0.f}, {1400.f, 70.f});
    hint.SetAnchoredPosition({0.f, 55.f});
    PopupLayout::Label(hint, 34, "Come back every day: a new reward opens at midnight")
        .SetColor(HomeColors::steel);

    // Six normal cells with their gaps and one wide cell: 6 * 228 + 330 = 1698, which leaves a
    // margin of 31 on both sides of the 1760 panel.
    const float rowWidth = 6 * (kCellSize.x + kCellGap) + kLastCellSize.x;
    float x = (kPanelSize.x - rowWidth) / 2.f;
    for (int day = 0; day < 7; ++day) {
        popup->dailyRewardCells.emplace_back(&BuildCell(panel, day, x));
        // The narrow width is the right step for the whole row because the wide cell comes last
        // and nothing follows it.
        x += kCellSize.x + kCellGap;
    }

    RectTransform& countdown = PopupLayout::Placed("timeCoutDown", panel, {0.5f, 0.f}, {190.f, 56.f});
    PopupLayout::Sprite(countdown, "Art/Home/Calendar/Countdown").SetRaycastTarget(false);
    auto* timer = countdown.gameObject().AddComponent<TimeCoutDownDaily>();
    timer->textTime = &PopupLayout::Label(PopupLayout::Stretched("textTime", countdown), 32);
    popup->timeCoutDown = &countdown;
    countdown.gameObject().SetActive(false);

    RectTransform& close = PopupLayout::Placed("btnClose", panel, {1.f, 1.f}, {100.f, 100.f});
    close.SetAnchoredPosition({-30.f, -30.f});
    popup->btnClose = &PopupLayout::MakeButton(close, "Art/Home/Calendar/Close");
});

} // namespace
