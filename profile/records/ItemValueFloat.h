#pragma once

#include "profile/ItemID.h"

// An item and an amount as a float: the requirement of a payment.
struct ItemValueFloat {
    ItemID item = ItemID::None;
    float value = 0;

    ItemValueFloat Clone() const { return *this; }
};
