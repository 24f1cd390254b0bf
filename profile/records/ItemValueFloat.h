#pragma once

#include "profile/ItemID.h"
#include <string_view>

// An item and an amount as a float: the requirement of a payment.
struct ItemValueFloat {
    ItemID item = ItemID::None;
    float value = 0;

    ItemValueFloat Clone() const { return *this; }

    static constexpr std::string_view TypeName = "ItemValueFloat";
    template <class F> void Describe(F& f) {
        f("item", item);
        f("value", value);
    }
};
