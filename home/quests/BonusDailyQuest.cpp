/*
 * Runs one reward chest of a quest tab. SetUp redraws the chest from the profile whenever it is
 * enabled, a quest is claimed or the period is reset. A press goes to ButtonClaim, which previews
 * the reward while points are short and otherwise pays it once, then plays the opening through
 * AnimOpen. The profile holds both the points and the claim mark, so the chest keeps no progress
 * of its own.
 */
#include "home/quests/BonusDailyQuest.h"

#include "home/HomeColors.h"
#include "home/quests/ReviewQuestBonus.h"

#include "battle/popups/PopupClaimItem.h"
#include "profile/User.h"

#include "framework/GameEvent.h"
#include "framework/popup/PopupManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void BonusDailyQuest::OnEnable() {
    if (claimButton) {
        claimButton->onClick.RemoveListener(this, &BonusDailyQuest::ButtonClaim);
        claimButton->onClick.AddListener(this, &BonusDailyQuest::ButtonClaim);
    }
    GameEvent::OnClaimDailyQuest.RemoveListener(this, &BonusDailyQuest::SetUp);
    GameEvent::OnClaimDailyQuest.AddListener(this, &BonusDailyQuest::SetUp);
    // The flag picks the reset event to follow, and OnDisable picks by the same flag.
    auto& reset = isWeekQuest ? GameEvent::OnResetWeekQuest : GameEvent::OnResetDailyQuest;
    reset.RemoveListener(this, &BonusDailyQuest::SetUp);
    reset.AddListener(this, &BonusDailyQuest::SetUp);
    SetUp();
}

void BonusDailyQuest::OnDisable() {
    GameEvent::OnClaimDailyQuest.RemoveListener(this, &BonusDailyQuest::SetUp);
    (isWeekQuest ? GameEvent::OnResetWeekQuest : GameEvent::OnResetDailyQuest)
        .RemoveListener(this, &BonusDailyQuest::SetUp);
}

// Reaching the threshold exactly is enough: with processNeeded 40, 40 points pass and 39 do not.
bool BonusDailyQuest::IsPass() const {
    return User::Instance().Item(isWeekQuest ? ItemID::processWeekQuest : ItemID::processDailyQuest) >=
           processNeeded;
}

// The item named by bonusIndex serves as the claim mark; any count above zero means paid.
bool BonusDailyQuest::IsClaimed() const {
    return User::Instance().Item(bonusIndex) > 0;
}

void BonusDailyQuest::SetUp() {
    const bool pass = IsPass();
    // A claim mark counts only while the points are reached, so a chest short of points is drawn
    // closed and grey whatever the mark says.
    const bool claimed = pass && IsClaimed();
    if (iconReward) {
        iconReward->SetColor(pass ? engine::Color::white() : HomeColors::grey);
        iconReward->SetSprite(claimed ? spriteOpen : spriteClosed);
    }
    if (iconTick)
        iconTick->gameObject().SetActive(claimed);
    // Any redraw also closes the preview bubble.
    if (reviewQuestBonus)
        reviewQuestBonus->gameObject().SetActive(false);
}

void BonusDailyQuest::ButtonClaim() {
    if (!IsPass()) {
        if (reviewQuestBonus) {
            reviewQuestBonus->gameObject().SetActive(true);
            reviewQuestBonus->SetUp(bonus);
        }
        return;
    }
    if (IsClaimed())
        return;
    User& user = User::Instance();
    user.Item(bonus.rewardId) += bonus.rewardAmount;
    // The mark is set together with the reward, before the popup and the animation, so a second
    // press during the opening stops at IsClaimed and pays nothing.
    user.Item(bonusIndex) += 1;
    if (iconTick)
        iconTick->gameObject().SetActive(true);
    if (PopupManager* popups = PopupManager::Instance()) {
        // The reward is copied into the callback, which therefore does not depend on this chest.
        const ItemValue reward{bonus.rewardId, bonus.rewardAmount};
        popups->OpenPopup<PopupClaimItem>(PopupID::PopupClaimItem,
                                          [reward](PopupClaimItem& popup) { popup.SetData(reward, true); });
    }
    StartCoroutine(AnimOpen());
}

engine::Routine BonusDailyQuest::AnimOpen() {
    if (iconReward)
        iconReward->SetSprite(spriteOpen);
    // The open sprite is held for kOpenSeconds, then SetUp redraws from the profile, which by then
    // may have been reset.
    co_await engine::WaitForSeconds(kOpenSeconds);
    SetUp();
}
