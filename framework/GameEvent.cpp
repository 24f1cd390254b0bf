/*
 * Empties every event of the static hub in one call. The list is kept by hand: an event added to
 * the header must be added here too, or its handlers live on into the next scene.
 */
#include "framework/GameEvent.h"

namespace {

// The events differ in type, so a fold over references takes the place of a loop.
template <class... Events> void RemoveAll(Events&... events) {
    (events.RemoveAllListeners(), ...);
}

} // namespace

void GameEvent::ClearDelegates() {
    RemoveAll(OnItemChanged, ChangeUsingSkin, OnPopupChanged, OnShowTutUI, OnClickTutUI, RefreshListMap,
              OnSelectBooster, OnEnemyDie, OnCarRunning, OnStopCarRunning, OnPlayerWin, OnPlayerLose,
              OnStartGame, OnReviveGame, OnViewGun, OnUnLockGun, OnShootingAuto, OffShootingAuto,
              StartFightingWithBoss, OnShowRevive, OnRevive, OnCloseRevive, OnPlayerStun, OnUnlockNewSkin,
              OnSelectHero, OnSelectSkinOld, OnEquiepGun, OnUpgradeGara, OnSetTrueTutVip, CollectAll,
              RessetBooster, OnUnlockTalent, OnMoveToPlay, OnCarLevelUp, OnCarUnlockSlot, OnSelectSkin,
              OnEquipSkin, OnLevelUpChar, OnShooting, OnEndShooting, OnSetupMap, OnBuyShopAds,
              OnClaimDailyQuest, OnResetDailyQuest, OnResetWeekQuest, OnChangeTabShop, OnSetMap);
}
