/*
 * Fills a boss preview with its figure, its pay and either the kill prompt or the stage that
 * unlocks it, and can start the fight in exchange for an ad. ShowReward writes the amounts from
 * the reward table, while SetData stores the boss and decides which objects are visible. PlayByAds
 * depends on the boss that SetData stored and does nothing before then.
 */
#include "home/bosses/PopupOpenReview.h"

#include "home/bosses/BossFight.h"
#include "home/bosses/BossFigure.h"

#include "profile/User.h"
#include "profile/buy/BuyManager.h"
#include "profile/tables/LevelBossSetUp.h"
#include "profile/tables/RewardBossTableData.h"

#include "framework/audio/AudioManager.h"

#include "battle/GlobalData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// The two entries are alternatives: bossId at 2 or isPass at 1 is enough by itself.
bool PopupOpenReview::IsBeaten(const LevelBossSetUp& boss) {
    User& user = User::Instance();
    return user.Item(boss.bossId) == 2 || user.Item(boss.isPass) == 1;
}

void PopupOpenReview::ShowReward(const LevelBossSetUp& boss, bool rematch) {
    const auto& rows = RewardBossTableData::Load().rewardConfig;
    // Boss levels count from 1 and table rows from 0, so level 3 reads row 2. Level 0 gives row
    // -1, which the check below rejects before the cast to an unsigned size could turn it into a
    // huge index.
    const std::int32_t row = boss.level - 1;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        engine::Debug::LogWarning("The boss reward table has no row for boss level " +
                                  std::to_string(boss.level));
        return;
    }
    const LevelBossReward& pay = rows[row];
    // The division is on integers and drops the remainder: 255 gold becomes "+25" on a rematch.
    if (txtGold)
        txtGold->SetText("+" + std::to_string(rematch ? pay.gold / 10 : pay.gold));
    if (txtTiket)
        txtTiket->SetText(rematch ? "+ 0" : "+" + std::to_string(pay.ticket));
}

void PopupOpenReview::SetData(Mode value, std::shared_ptr<LevelBossSetUp> boss, bool isUnlocked,
                              bool isReview) {
    mode = value;
    levelBoss = std::move(boss);
    if (!levelBoss)
        return;
    if (engine::SkeletonGraphic* figure = SkinIcon.get()) {
        // When loading fails the figure is hidden and imgNoFigure takes its place, so exactly one
        // of the two is switched on if both are set.
        const bool loaded = BossFigure::Load(*levelBoss, *figure);
        figure->gameObject().SetActive(loaded);
        if (imgNoFigure)
            imgNoFigure->gameObject().SetActive(!loaded);
        figure->transform().SetLocalScale(levelBoss->scaleInReview * BossFigure::kPixelsPerUnit);
        figure->transform().SetLocalPosition(levelBoss->posInReview);
    }
    if (mode.nameMode == NameMode::BossMode) {
        if (txtGold)
            txtGold->gameObject().SetActive(true);
        if (txtTiket)
            txtTiket->gameObject().SetActive(true);
        if (AudioManager* audio = AudioManager::instance.get())
            audio->Play("BtnClick");
        if (txtReview)
            txtReview->SetText("Kill Boss to receive items");
        GlobalData::gameMode = GameMode::BossWorld;
        User::Instance().Save();
    }
    // A review counts like an unlocked boss here, so the ad button stays hidden even when the boss
    // itself is still locked.
    if (isUnlocked || isReview) {
        if (playByAds)
            playByAds->SetActive(false);
        if (txtReview)
            txtReview->SetText("Kill Boss to receive items");
        // A beaten boss swaps the first reward object for the second; otherwise every reward
        // object is switched on.
        if (IsBeaten(*levelBoss)) {
            if (!reward.empty() && reward[0])
                reward[0]->SetActive(false);
            if (reward.size() > 1 && reward[1])
                reward[1]->SetActive(true);
        } else {
            for (const auto& icon : reward)
                if (icon)
                    icon->SetActive(true);
        }
    } else {
        if (playByAds)
            playByAds->SetActive(true);
        if (txtReview)
            txtReview->SetText("Clear Stage " + std::to_string(levelBoss->levelUnlock) + " to unlock");
        for (const auto& icon : reward)
            if (icon)
                icon->SetActive(false);
    }
}

void PopupOpenReview::PlayByAds() {
    BuyManager* gate = BuyManager::Instance();
    if (!gate || !levelBoss)
        return;
    gate->Buy(
        {{ItemID::Ads, 1.f}}, nullptr,
        [self = engine::Ref<PopupOpenReview>(this)](bool success) {
            if (!success || !self)
                return;
            BossFight::Start(self->levelBoss);
            self->Close();
        },
        AdLocation::FightBossNow, {}, false, false, BuyManager::kTxtBtnAds, BuyManager::kTxtDescription);
}
