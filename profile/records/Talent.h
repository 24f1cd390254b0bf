#pragma once

#include "profile/records/TalentType.h"

#include <cstdint>
#include <string>
#include <string_view>

// One unlocked (or offered) talent of the talent tree.
struct Talent {
    TalentType talentType = TalentType::Damage;
    std::int32_t level = 0; // tree row, from 1
    float amountUp = 0;
    std::int32_t gold = 0; // price: gold for normal talents, tickets for special ones
    std::int32_t indexTalent = 0;
    std::string des;

    static constexpr std::string_view TypeName = "Talent";
    template <class F> void Describe(F& f) {
        f("talentType", talentType);
        f("level", level);
        f("amountUp", amountUp);
        f("gold", gold);
        f("indexTalent", indexTalent);
        f("des", des);
    }
};
