#pragma once

#include "engine/core/Event.h"
#include "framework/Event.h"
#include "framework/Singleton.h"
#include "framework/TutUI.h"

#include <cstdint>
#include <string>

// Argument types owned by other subsystems; the events only pass them along.
enum class ItemID : std::int32_t;
enum class HeroSelect : int;
enum class NameBooster : int;
class EnemyBase;
class GunInventory;
struct UserBot;

// The static hub through which parts of the game that do not know each other talk. Listeners last
// for one scene: the scene base clears every event at teardown, so components of a surviving object
// add their handlers again in the next scene.
class GameEvent final : public Singleton<GameEvent> {
public:
    static inline Event<ItemID, std::int32_t> OnItemChanged;
    static inline Event<ItemID> ChangeUsingSkin;
    static inline Event<std::int32_t> OnPopupChanged;
    static inline Event<TutUI, bool> OnShowTutUI;
    static inline Event<TutUI> OnClickTutUI;
    static inline engine::Event<> RefreshListMap;
    static inline engine::Event<> OnSelectBooster;
    static inline engine::Event<EnemyBase*> OnEnemyDie;
    static inline engine::Event<> OnCarRunning;
    static inline engine::Event<> OnStopCarRunning;
    static inline engine::Event<> OnPlayerWin;
    static inline engine::Event<> OnPlayerLose;
    static inline engine::Event<> OnStartGame;
    static inline engine::Event<> OnReviveGame;
    static inline engine::Event<GunInventory*> OnViewGun;
    static inline engine::Event<> OnUnLockGun;
    static inline engine::Event<> OnShootingAuto;
    static inline engine::Event<> OffShootingAuto;
    static inline engine::Event<> StartFightingWithBoss;
    static inline engine::Event<> OnShowRevive;
    static inline engine::Event<> OnRevive;
    static inline engine::Event<> OnCloseRevive;
    static inline engine::Event<> OnPlayerStun;
    static inline engine::Event<const std::string&> OnUnlockNewSkin;
    static inline engine::Event<HeroSelect> OnSelectHero;
    static inline engine::Event<const std::string&> OnSelectSkinOld;
    static inline engine::Event<const std::string&> OnEquiepGun;
    static inline engine::Event<> OnUpgradeGara;
    static inline engine::Event<NameBooster> OnSetTrueTutVip;
    static inline engine::Event<> CollectAll;
    static inline engine::Event<> RessetBooster;
    static inline engine::Event<> OnUnlockTalent;
    static inline engine::Event<> OnMoveToPlay;
    static inline engine::Event<> OnCarLevelUp;
    static inline engine::Event<> OnCarUnlockSlot;
    static inline engine::Event<UserBot*> OnSelectSkin;
    static inline engine::Event<UserBot*> OnEquipSkin;
    static inline engine::Event<UserBot*> OnLevelUpChar;
    static inline engine::Event<> OnShooting;
    static inline engine::Event<> OnEndShooting;
    static inline engine::Event<> OnSetupMap;
    static inline engine::Event<std::int32_t> OnBuyShopAds;
    static inline engine::Event<> OnClaimDailyQuest;
    static inline engine::Event<> OnResetDailyQuest;
    static inline engine::Event<> OnResetWeekQuest;
    static inline engine::Event<> OnChangeTabShop;
    static inline engine::Event<std::int32_t> OnSetMap;

    // Removes every handler of every event; the events themselves stay.
    static void ClearDelegates();
};
