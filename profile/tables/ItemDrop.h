#pragma once

#include "profile/ItemID.h"

#include <cstdint>

// One rolled gun-piece drop, handed to the result popups.
struct ItemDrop {
    ItemID IDManhSung = ItemID::None;
    std::int32_t amount = 0;
};
