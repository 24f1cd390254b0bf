#pragma once

#include "profile/ItemID.h"

#include <cstdint>
#include <string_view>

enum class CarName : std::int32_t { CarGreen = 0 };

constexpr std::string_view SerialTypeName(CarName) {
    return "CarName";
}

// Declared with the profile records; the profile keeps its car as a `UserCar`.
struct Car {
    ItemID id = ItemID::None;
    std::int32_t level = 0;
    CarName carName = CarName::CarGreen;

    static constexpr std::string_view TypeName = "Car";
    template <class F> void Describe(F& f) {
        f("id", id);
        f("level", level);
        f("carName", carName);
    }
};
