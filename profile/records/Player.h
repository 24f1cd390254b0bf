/*
 * Holds an id and a level; a new profile starts with player_1 at level 1.
 */
#pragma once

#include "profile/ItemID.h"

#include <cstdint>
#include <string_view>

struct Player {
    ItemID id = ItemID::None;
    std::int32_t level = 0;

    static constexpr std::string_view TypeName = "Player";
    template <class F> void Describe(F& f) {
        f("id", id);
        f("level", level);
    }
};
