/*
 * Joins an item and an amount with a text; Describe hands each field to a visitor under its key.
 */
#pragma once

#include "profile/ItemID.h"

#include <cstdint>
#include <string>
#include <string_view>

struct ItemDataUnlock {
    ItemID id = ItemID::None;
    std::int32_t value = 0;
    std::string description;

    static constexpr std::string_view TypeName = "ItemDataUnlock";
    template <class F> void Describe(F& f) {
        f("id", id);
        f("value", value);
        f("description", description);
    }
};
