#pragma once

#include "home/workshop/TypeGun.h"

#include <cstdint>

// How a locked gun slot is opened.
enum class TypeUnLock : int {
    ByAds = 0,
    ByGold = 1,
};

// The gun of one slot of the gun slot panel.
struct Gun {
    bool isUnlock = false;
    TypeUnLock typeUnlock = TypeUnLock::ByAds;
    bool isHaveGun = false;
    TypeGun type = TypeGun::None;
    std::int32_t level = 0;
};
