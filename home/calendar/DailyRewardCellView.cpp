/*
 * Drives one day of the daily reward calendar, from its look to handing out its items. SetData
 * stores the day's data, fills the item cells and ends in State, which sets the pictures and the
 * button. An achieved day claims itself after a delay, while a CountDown day is claimed by a tap
 * and an ad. Both ways meet in OnClaim, which asks the manager again before granting anything. A
 * timer reset runs SetData once more on the stored data.
 */
#include "home/calendar/DailyRewardCellView.h"

#include "home/DailyRewardManager.h"

#include "battle/popups/ItemValueCell.h"
#include "battle/popups/PopupClaimItem.h"
#include "profile/ItemType.h"
#include "profile/User.h"
#include "profile/buy/BuyManager.h"
#include "profile/schedule/TimeSchedule.h"

#include "framework/audio/AudioManager.h"
#include "framework/popup/PopupManager.h"
#include "framework/utils/SpriteManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr float kSkinIconScale = 0.5f;
// Gold paid in place of a skin the player already owns.
constexpr std::int32_t kOwnedSkinGold = 1000;
// Days count from 0, so index 6 is the one labelled "Day 7".
constexpr std::int32_t kLastDayIndex = 6;

void PlayClick() {
    if (AudioManager::instance)
        AudioManager::instance->Play("BtnClick");
}

} // namespace

void DailyRewardCellView::OnEnable() {
    if (TimeSchedule* schedule = TimeSchedule::Instance()) {
        // Removing before adding leaves one subscription however often the cell is enabled.
        schedule->OnResetStartTime.RemoveListener(this, &DailyRewardCellView::OnTimersReset);
        schedule->OnResetStartTime.AddListener(this, &DailyRewardCellView::OnTimersReset);
    }
}

void DailyRewardCellView::OnDisable() {
    if (TimeSchedule* schedule = TimeSchedule::Instance())
        schedule->OnResetStartTime.RemoveListener(this, &DailyRewardCellView::OnTimersReset);
}

void DailyRewardCellView::OnTimersReset() {
    // The parameter is taken by value, so SetData moves from a copy and the stored data is not
    // emptied by being assigned to itself.
    SetData(data);
}

// Applies the defaults shared by all states first, then lets the switch and the last-day rule
// override them, so the order of these blocks matters.
void DailyRewardCellView::State(DailyRewardState value) {
    // A claim waiting for a state that has changed since is no longer owed.
    StopCoroutine(pendingClaim_);
    pendingClaim_ = {};
    _state = value;
    const bool claimed = value == DailyRewardState::Claimed;
    if (imgTick)
        imgTick->gameObject().SetActive(claimed);
    if (imgBGLock)
        imgBGLock->gameObject().SetActive(claimed || value == DailyRewardState::Achieved);
    if (imgAds)
        imgAds->SetActive(false);
    if (bgRoot)
        bgRoot->SetSprite(SpriteManager::GetSprite(ItemID::dayCoin, 0));
    switch (value) {
    case DailyRewardState::CountDown:
        if (bgRoot)
            bgRoot->SetSprite(SpriteManager::GetSprite(ItemID::day7Open, 0));
        isCanClick = true;
        if (imgAds)
            imgAds->SetActive(true);
        break;
    case DailyRewardState::Claimed:
        isCanClick = false;
        break;
    case DailyRewardState::Achieved:
        isCanClick = false;
        // A coroutine needs an active object, so a hidden cell starts no automatic claim; a later
        // refresh while it is visible can.
        if (gameObject().activeInHierarchy())
            pendingClaim_ = StartCoroutine(ClaimRoutine());
        break;
    case DailyRewardState::NotAchieve:
        isCanClick = false;
        break;
    }
    // Comes after the switch because it replaces whichever background was chosen there: the last
    // day uses day7Open while it can be claimed and day7 otherwise.
    if (data.day == kLastDayIndex && bgRoot) {
        const bool open = value == DailyRewardState::CountDown || value == DailyRewardState::Achieved;
        bgRoot->SetSprite(SpriteManager::GetSprite(open ? ItemID::day7Open : ItemID::day7, 0));
    }
    if (btnCelDay) {
        // Follows the state on every refresh, so a cell that lives on into a new week can be
        // claimed again.
        btnCelDay->SetInteractable(value == DailyRewardState::CountDown ||
                                   value == DailyRewardState::Achieved);
        // Only CountDown sets isCanClick, so this is the state that attaches OnClick. Clearing the
        // listeners first keeps repeated refreshes from making one tap count several times.
        if (isCanClick) {
            btnCelDay->onClick.RemoveAllListeners();
            btnCelDay->onClick.AddListener(this, &DailyRewardCellView::OnClick);
        }
    }
}

engine::Routine DailyRewardCellView::ClaimRoutine() {
    co_await engine::WaitForSeconds(kAutoClaimSeconds);
    // The handle is dropped before claiming, so if the claim leads back into State, StopCoroutine
    // is not aimed at the routine that is still running.
    pendingClaim_ = {};
    OnClaim(true);
    if (btnCelDay)
        btnCelDay->onClick.RemoveAllListeners();
}

void DailyRewardCellView::OnClick() {
    if (_state == DailyRewardState::CountDown) {
        if (BuyManager* gate = BuyManager::Instance()) {
            gate->Buy(
                {{ItemID::Ads, 1.f}}, nullptr,
                [self = engine::Ref<DailyRewardCellView>(this)](bool success) {
                    if (!success || !self)
                        return;
                    if (self->imgAds)
                        self->imgAds->SetActive(false);
                    self->OnClaim(false);
                },
                AdLocation::DailyGift, {}, false, false, BuyManager::kTxtBtnAds, BuyManager::kTxtDescription);
        }
    } else {
        OnClaim(true);
    }
    if (btnCelDay)
        btnCelDay->onClick.RemoveAllListeners();
}

void DailyRewardCellView::OnClaim(bool today) {
    DailyRewardManager* manager = DailyRewardManager::Instance();
    // Claims arrive late, after a delay or an ad, so the manager is asked at this moment whether
    // the day can still be claimed.
    if (!manager || !manager->IsClaimable(data.day))
        return;
    PlayClick();
    User& user = User::Instance();
    PopupManager* popups = PopupManager::Instance();
    for (const ItemValue& reward : data.itemValues) {
        // The first reward without a positive value ends the list, so anything placed after it is
        // neither shown nor granted.
        if (reward.value <= 0)
            break;
        if (popups)
            popups->OpenPopup<PopupClaimItem>(
                PopupID::PopupClaimItem, [reward](PopupClaimItem& popup) { popup.SetData(reward, true); });
        // These two are plain amounts added to the profile. Every other item is treated as a skin,
        // so a new countable reward type has to be added to this condition.
        if (reward.item == ItemID::Gold || reward.item == ItemID::thorAmount) {
            user.Item(reward.item) += reward.value;
            continue;
        }
        GrantSkin(reward.item);
        // Adjusts the popup opened above for a skin: no btnX2, the OkCollect button shown and the
        // icon at half size. The continue above keeps gold and thorAmount popups out of this.
        if (PopupClaimItem* claim = PopupClaimItem::Instane.get()) {
            if (claim->btnX2)
                claim->btnX2->gameObject().SetActive(false);
            if (claim->OkCollect)
                claim->OkCollect->gameObject().SetActive(true);
            if (claim->imgIcon)
                claim->imgIcon->transform().SetLocalScale({kSkinIconScale, kSkinIconScale, kSkinIconScale});
        }
    }
    // Reported after the loop, once the rewards are handed out. The flag is true for the automatic
    // claim and false for one paid with an ad.
    manager->ClaimReward(today);
}

// Looks for the id in all four hero lists and unlocks the match, or pays 1000 gold if it is
// already unlocked. The loops do not stop at a match, so an id present twice is handled twice, and
// an unknown id grants nothing.
void DailyRewardCellView::GrantSkin(ItemID id) {
    User& user = User::Instance();
    for (auto* list : {&user.UserBots1(), &user.UserBots2(), &user.UserBots3(), &user.UserPlayers1()}) {
        for (const auto& hero : *list) {
            if (!hero || hero->id != id)
                continue;
            if (hero->isUnlock) {
                user.Item(ItemID::Gold) += kOwnedSkinGold;
            } else {
                hero->isUnlock = true;
                user.Save();
            }
        }
    }
}

void DailyRewardCellView::SetData(DailyRewardData value) {
    data = std::move(value);
    if (textDay)
        textDay->SetText("Day " + std::to_string(data.day + 1) + " ");
    // Item cells are filled only for days before LastDay; from that day on they keep whatever they
    // already show.
    if (data.day < DailyRewardManager::LastDay) {
        for (std::size_t i = 0; i < itemValueCells.size(); ++i) {
            ItemValueCell* cell = itemValueCells[i].get();
            if (!cell)
                continue;
            // Cells beyond the day's rewards are hidden, and this flag also guards the indexing
            // below: with two rewards, the third cell never reads itemValues[2].
            const bool used = i < data.itemValues.size();
            cell->gameObject().SetActive(used);
            // A skin reward shows the free-skin picture rather than the hero's own icon.
            cell->isSkinHero = used && ItemType::IsSkin(data.itemValues[i].item);
            if (used)
                cell->SetDataForItem(data.itemValues[i], "+", false, true);
        }
    }
    if (data.state() == DailyRewardState::CountDown) {
        if (bgRoot)
            bgRoot->SetSprite(SpriteManager::GetSprite(ItemID::day7Open, 0));
        isCanClick = true;
        if (imgAds)
            imgAds->SetActive(true);
    }
    DailyRewardManager* manager = DailyRewardManager::Instance();
    // A finished calendar is refreshed before RefreshUI, which asks for the state again, so a
    // state changed by the refresh is the one drawn.
    if (manager && manager->IsFinished())
        manager->RefreshData();
    RefreshUI();
}

void DailyRewardCellView::RefreshUI() {
    State(data.state());
}
