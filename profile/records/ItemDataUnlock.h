#pragma once

#include "profile/ItemID.h"

#include <cstdint>
#include <string>

struct ItemDataUnlock {
    ItemID id = ItemID::None;
    std::int32_t value = 0;
    std::string description;
};
