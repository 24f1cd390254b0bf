#pragma once

#include "profile/ItemID.h"

#include <cstdint>

enum class CarName : std::int32_t { CarGreen = 0 };

// An early car record that the saved-record set still names; the profile keeps `UserCar`.
struct Car {
    ItemID id = ItemID::None;
    std::int32_t level = 0;
    CarName carName = CarName::CarGreen;
};
