#pragma once

#include <cstdint>
#include <string>

// The placement an ad or a currency change is made for; its member name is the placement text.
enum class AdLocation : std::int32_t {
    None = 0,
    ClaimX2 = 1,
    Spin = 2,
    DailyGift = 3,
    EndGame = 4,
    BoosterUnchange = 5,
    TruyBooster = 6,
    BoosterVip = 7,
    ExtraBooster = 8,
    ResetBooster = 9,
    AutoPlay = 10,
    Revive = 11,
    PlayCollection = 12,
    UnlockHero = 13,
    ShopPack = 14,
    PlayModeBoss = 15,
    PlayModeCollect = 16,
    PlayModeEndless = 17,
    FightBossNow = 18,
    RemoveAds = 19,
};

// The member name; the number as text for a value with no member.
std::string ToString(AdLocation location);
