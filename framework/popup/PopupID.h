#pragma once

#include <optional>
#include <string_view>

// The id of each popup. A popup's template is registered under its id's name ("PopupNotice"), and
// the template's popup carries the same id.
enum class PopupID : int {
    PopupLoading = 0,
    PopupSelectMode = 1,
    PopupGameOver = 2,
    PopupPlaying = 3,
    PopupSpin = 4,
    PopupWin = 5,
    PopupSkinShop = 6,
    PopupNotice = 7,
    PopupUnlockSkin = 8,
    PopupClaimItem = 9,
    PopupDailyReward = 10,
    PopupEndGame = 11,
    PopupSetting = 12,
    PopupSelectWeapon = 13,
    PopupLuckySpin = 14,
    PopupBooster = 15,
    PopupBoosterVip = 16,
    PopupWorkShop = 17,
    PopupRevive = 18,
    PopupCarUpgrade = 19,
    PopupGameWin = 20,
    PopupGameDefeact = 21,
    PopupSelectMap = 22,
    PopupSetingGameplay = 23,
    PopupSelectBoss = 24,
    PopupBoosterUnchanged = 25,
    PopupWarning = 26,
    PopupNewUnlockSkin = 27,
    PopupHeroes = 28,
    PopupSpinWheel = 29,
    PopupReviewReward = 30,
    PopupTalent = 31,
    PopupInforTalent = 32,
    PopupCollection = 33,
    PopupStageNormal = 34,
    PopupShop = 35,
    PopupDefeat2 = 36,
    PopupTryHero = 37,
    PopupReviewBoss = 38,
    PopupNotEnoughItem = 39,
    PopupDailyQuest = 40,
    None = 41,
    PopupGDPR = 999999,
};

// The member's name; empty for a value that names no member.
std::string_view PopupIDName(PopupID id);
// The member of that name; empty for a name that is none.
std::optional<PopupID> PopupIDFromName(std::string_view name);
