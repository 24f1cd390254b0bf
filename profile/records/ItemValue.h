#pragma once

#include "profile/ItemID.h"

#include <cstdint>

// An item and an amount: the unit of rewards, drops and default items.
struct ItemValue {
    ItemID item = ItemID::None;
    std::int32_t value = 0;

    ItemValue Clone() const { return *this; }
};
