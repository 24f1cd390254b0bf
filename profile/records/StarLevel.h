#pragma once

#include <cstdint>
#include <string_view>

// Stars earned on one campaign level; entry i of the profile's list is level i.
struct StarLevel {
    std::int32_t level = 0;
    std::int32_t starAmount = 0;

    static constexpr std::string_view TypeName = "StarLevel";
    template <class F> void Describe(F& f) {
        f("level", level);
        f("starAmount", starAmount);
    }
};
