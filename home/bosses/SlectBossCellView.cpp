/*
 * Shows one boss card, keeps its locked look up to date and turns taps into a fight or a preview.
 * SetData must supply the boss first, since the unlock check and both click handlers return
 * without one. CheckingUnlock caches the result in isUnlocked, which the click handlers then rely
 * on. Both previews go through the same popup and differ in the flags they pass.
 */
#include "home/bosses/SlectBossCellView.h"

#include "home/bosses/BossFight.h"
#include "home/bosses/BossFigure.h"
#include "home/bosses/PopupOpenReview.h"

#include "profile/User.h"
#include "profile/tables/LevelBossSetUp.h"

#include "framework/popup/PopupManager.h"

#include "battle/GlobalData.h"

#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"

bool SlectBossCellView::IsUnlocked(const LevelBossSetUp& boss) {
    User& user = User::Instance();
    if (boss.bossId == ItemID::boss_train)
        return true;
    // Both conditions must hold, and reaching the level exactly is enough: a levelUnlock of 10
    // opens at PlayingLevel 10, provided preBoss stands at 2.
    return user.Item(ItemID::PlayingLevel) >= boss.levelUnlock && user.Item(boss.preBoss) == 2;
}

void SlectBossCellView::Awake() {
    RegisterInvokable("CheckingUnlock", &SlectBossCellView::CheckingUnlock);
}

void SlectBossCellView::OnEnable() {
    // Checks again shortly after each enable, so a card shown again picks up progress made since
    // its last check.
    Invoke("CheckingUnlock", kCheckDelay);
}

void SlectBossCellView::SetData(std::shared_ptr<LevelBossSetUp> setUp, engine::ScrollSnap* list) {
    mode.nameMode = NameMode::BossMode;
    LevelBos = std::move(setUp);
    scrollSnap = list;
    if (!LevelBos)
        return;
    if (engine::SkeletonGraphic* figure = SkeletonGraphic.get()) {
        const bool loaded = BossFigure::Load(*LevelBos, *figure);
        figure->gameObject().SetActive(loaded);
        if (imgNoFigure)
            imgNoFigure->gameObject().SetActive(!loaded);
        figure->transform().SetLocalScale(LevelBos->scale * BossFigure::kPixelsPerUnit);
        figure->transform().SetLocalPosition(LevelBos->pos);
    }
    if (Name)
        Name->SetText(LevelBos->Name);
    if (clickBoss) {
        // SetData can run again on the same card, so the old listener goes first and one tap still
        // gives one call.
        clickBoss->onClick.RemoveListener(this, &SlectBossCellView::OnClickBoss);
        clickBoss->onClick.AddListener(this, &SlectBossCellView::OnClickBoss);
    }
    if (clickReview) {
        clickReview->onClick.RemoveListener(this, &SlectBossCellView::OnClickReview);
        clickReview->onClick.AddListener(this, &SlectBossCellView::OnClickReview);
    }
    CheckingUnlock();
}

void SlectBossCellView::CheckingUnlock() {
    if (!LevelBos)
        return;
    isUnlocked = IsUnlocked(*LevelBos);
    if (imgBgLook)
        imgBgLook->gameObject().SetActive(!isUnlocked);
    // An open boss gets this default material, which also clears the grey left from an earlier
    // locked check.
    engine::Material look;
    if (!isUnlocked)
        look = materialGray;
    if (SkeletonGraphic)
        SkeletonGraphic->SetMaterial(look);
    if (imgNoFigure)
        imgNoFigure->SetMaterial(look);
    if (isUnlocked) {
        User& user = User::Instance();
        // Only an entry at 0 is raised to 1, so a boss already at 2, the value that counts as
        // beaten, is not set back.
        if (user.Item(LevelBos->bossId) == 0)
            user.Item(LevelBos->bossId) = 1;
    }
}

void SlectBossCellView::OnClickBoss() {
    if (!LevelBos)
        return;
    if (isUnlocked) {
        BossFight::Start(LevelBos);
        return;
    }
    // A locked boss is not fought directly. The level and boss are recorded for the battle code
    // before the preview opens, even if no popup manager is found.
    GlobalData::levelToPlay = level;
    GlobalData::bossToFight = LevelBos->bossId;
    PopupManager* popups = PopupManager::Instance();
    if (!popups)
        return;
    const Mode cardMode = mode;
    // The callback captures copies and not the card itself, so it does not depend on the card
    // still existing when it runs.
    std::shared_ptr<LevelBossSetUp> boss = LevelBos;
    popups->OpenPopup<PopupOpenReview>(PopupID::PopupReviewBoss, [cardMode, boss](PopupOpenReview& review) {
        review.ShowReward(*boss, false);
        // Neither unlocked nor a review, so the popup names the stage to clear and offers the
        // fight for an ad.
        review.SetData(cardMode, boss, false, false);
    });
}

void SlectBossCellView::OnClickReview() {
    if (!LevelBos)
        return;
    GlobalData::levelToPlay = level;
    GlobalData::bossToFight = LevelBos->bossId;
    PopupManager* popups = PopupManager::Instance();
    if (!popups)
        return;
    const Mode cardMode = mode;
    const bool unlocked = isUnlocked;
    std::shared_ptr<LevelBossSetUp> boss = LevelBos;
    popups->OpenPopup<PopupOpenReview>(PopupID::PopupReviewBoss,
                                       [cardMode, unlocked, boss](PopupOpenReview& review) {
                                           // Amounts are shown at the rematch rate once the boss
                                           // is beaten. The final true marks a review, which hides
                                           // the ad button even for a locked boss.
                                           review.ShowReward(*boss, PopupOpenReview::IsBeaten(*boss));
                                           review.SetData(cardMode, boss, unlocked, true);
                                       });
}
