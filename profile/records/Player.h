#pragma once

#include "profile/ItemID.h"

#include <cstdint>

struct Player {
    ItemID id = ItemID::None;
    std::int32_t level = 0;
};
