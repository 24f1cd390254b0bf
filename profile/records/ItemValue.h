#pragma once

#include "profile/ItemID.h"

#include <cstdint>
#include <string_view>

// An item and an amount: the unit of rewards, drops and default items.
struct ItemValue {
    ItemID item = ItemID::None;
    std::int32_t value = 0;

    ItemValue Clone() const { return *this; }

    static constexpr std::string_view TypeName = "ItemValue";
    template <class F> void Describe(F& f) {
        f("item", item);
        f("value", value);
    }
};
