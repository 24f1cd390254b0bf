#pragma once

#include "battle/boosters/NameBooster.h"
#include "battle/boosters/TypeBooster.h"

#include <string>

// One booster card as the game's data describes it: its effect, its kind, its art and its texts.
struct Booster {
    NameBooster booster = NameBooster::PercentDamage10;
    TypeBooster type = TypeBooster::Basic;
    // Sprite paths.
    std::string icon;
    std::string bg;
    std::string nameBooster;
    std::string typeBooster;
};
