#pragma once

#include "profile/records/GameMode.h"

// What survives the reload of the game scene: the mode the next start runs.
class GlobalData final {
public:
    static inline GameMode gameMode = GameMode::Home;
};
