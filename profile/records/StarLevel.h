#pragma once

#include <cstdint>

// Stars earned on one campaign level; entry i of the profile's list is level i.
struct StarLevel {
    std::int32_t level = 0;
    std::int32_t starAmount = 0;
};
