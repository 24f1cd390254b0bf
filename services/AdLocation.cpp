/*
 * Turns a placement into text by using its number as an index into a name table.
 */
#include "services/AdLocation.h"

#include <array>
#include <string_view>

namespace {

// Order must follow the enum values: index 4 is "EndGame", as EndGame = 4. A new member needs its
// name at the matching position.
constexpr std::array<std::string_view, 20> kNames{
    "None",           "ClaimX2",    "Spin",         "DailyGift",    "EndGame",         "BoosterUnchange",
    "TruyBooster",    "BoosterVip", "ExtraBooster", "ResetBooster", "AutoPlay",        "Revive",
    "PlayCollection", "UnlockHero", "ShopPack",     "PlayModeBoss", "PlayModeCollect", "PlayModeEndless",
    "FightBossNow",   "RemoveAds"};

} // namespace

std::string ToString(AdLocation location) {
    const auto index = static_cast<std::int32_t>(location);
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size())) {
        return std::string(kNames[static_cast<std::size_t>(index)]);
    }
    return std::to_string(index);
}
