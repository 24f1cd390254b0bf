#pragma once

#include "profile/ItemID.h"

#include <string>

// A shop pack and its price in US dollars, set with the data.
struct IAPPack {
    ItemID skuID = ItemID::None;
    float defaul_USD = 0.f;

    // "1.99$".
    std::string DefaultPrice() const;
};
