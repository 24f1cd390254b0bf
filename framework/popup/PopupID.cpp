/*
 * Translates popup ids to names and back through one table whose index is the id's number.
 * PopupGDPR has a value far outside the table, so both directions test for it first, before they
 * use the table.
 */
#include "framework/popup/PopupID.h"

#include <array>

namespace {

// Ids 0 to 41 in order; PopupGDPR stands apart.
constexpr std::array<std::string_view, 42> kNames{
    "PopupLoading",      "PopupSelectMode",
    "PopupGameOver",     "PopupPlaying",
    "PopupSpin",         "PopupWin",
    "PopupSkinShop",     "PopupNotice",
    "PopupUnlockSkin",   "PopupClaimItem",
    "PopupDailyReward",  "PopupEndGame",
    "PopupSetting",      "PopupSelectWeapon",
    "PopupLuckySpin",    "PopupBooster",
    "PopupBoosterVip",   "PopupWorkShop",
    "PopupRevive",       "PopupCarUpgrade",
    "PopupGameWin",      "PopupGameDefeact",
    "PopupSelectMap",    "PopupSetingGameplay",
    "PopupSelectBoss",   "PopupBoosterUnchanged",
    "PopupWarning",      "PopupNewUnlockSkin",
    "PopupHeroes",       "PopupSpinWheel",
    "PopupReviewReward", "PopupTalent",
    "PopupInforTalent",  "PopupCollection",
    "PopupStageNormal",  "PopupShop",
    "PopupDefeat2",      "PopupTryHero",
    "PopupReviewBoss",   "PopupNotEnoughItem",
    "PopupDailyQuest",   "None",
};

} // namespace

std::string_view PopupIDName(PopupID id) {
    if (id == PopupID::PopupGDPR)
        return "PopupGDPR";
    // The range check keeps any other number cast to PopupID from reading outside the table: 41
    // gives "None", while 42 or -1 gives an empty view.
    auto index = static_cast<int>(id);
    if (index < 0 || index >= static_cast<int>(kNames.size()))
        return {};
    return kNames[static_cast<size_t>(index)];
}

std::optional<PopupID> PopupIDFromName(std::string_view name) {
    if (name == "PopupGDPR")
        return PopupID::PopupGDPR;
    // The match is exact and case-sensitive, and the position found is the id: "PopupShop" sits at
    // index 35 and becomes id 35.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name)
            return static_cast<PopupID>(i);
    return std::nullopt;
}
